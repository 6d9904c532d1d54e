#pragma once
// The tables of cases that each test program runs on the backends it has: the timing rules of the
// user-interface thread (the virtual clock everywhere, the native message loop under Windows), and the
// peers' ports — capture, blend, styles taken at creation — (the recording fake everywhere, the native
// peers under Windows). A table's cases and steps are in its own file; the programs see only this.

#include "tests/support/case_table.h"
#include "tests/support/loop_under_test.h"
#include "tests/support/port_backend.h"

namespace velmora::testing {

struct TimingCase;
const char* caseTitle(const TimingCase& c);
std::vector<const TimingCase*> timingCases();
using TimingTest = CaseTest<LoopUnderTest, TimingCase>;
using TimingParam = CaseParam<LoopUnderTest, TimingCase>;

struct PortCase;
const char* caseTitle(const PortCase& c);
std::vector<const PortCase*> portCases();
using PortTest = CaseTest<PortBackend, PortCase>;
using PortParam = CaseParam<PortBackend, PortCase>;

} // namespace velmora::testing
