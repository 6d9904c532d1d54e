#include "tests/support/virtual_loop.h"
#include "tests/ui/timing_cases.h"

namespace velmora::testing {
namespace {

std::unique_ptr<LoopUnderTest> makeVirtualLoop() {
    return std::make_unique<VirtualLoop>();
}

INSTANTIATE_TEST_SUITE_P(VirtualClock, TimingTest,
                         ::testing::Combine(::testing::Values(LoopKind{"VirtualClock", makeVirtualLoop}),
                                            ::testing::ValuesIn(timingCases())),
                         caseName<TimingParam>);

} // namespace
} // namespace velmora::testing
