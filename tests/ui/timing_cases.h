#pragma once
// The timing rules of the user-interface thread as one table of cases, run on every loop a test program
// has: the virtual clock everywhere, the native message loop under Windows.

#include "tests/support/loop_under_test.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace velmora::testing {

struct TimingCase;

// A loop a test program runs the cases on.
struct LoopKind {
    const char* name;
    std::unique_ptr<LoopUnderTest> (*make)();
};

using TimingParam = std::tuple<LoopKind, const TimingCase*>;

std::vector<const TimingCase*> timingCases();
void PrintTo(const TimingParam& param, std::ostream* out);
std::string timingCaseName(const ::testing::TestParamInfo<TimingParam>& info);

class TimingTest : public ::testing::TestWithParam<TimingParam> {};

} // namespace velmora::testing
