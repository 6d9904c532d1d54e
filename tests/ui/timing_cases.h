#pragma once
// The timing rules of the user-interface thread as one table of cases, run on every loop a test program
// has: the virtual clock everywhere, the native message loop under Windows.

#include "tests/support/case_table.h"
#include "tests/support/loop_under_test.h"

namespace velmora::testing {

struct TimingCase;
const char* caseTitle(const TimingCase& c);
using LoopKind = BackendKind<LoopUnderTest>;
using TimingParam = CaseParam<LoopUnderTest, TimingCase>;

std::vector<const TimingCase*> timingCases();

class TimingTest : public ::testing::TestWithParam<TimingParam> {};

} // namespace velmora::testing
