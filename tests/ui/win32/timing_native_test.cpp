#include "tests/support/native_loop_driver.h"
#include "tests/ui/timing_cases.h"

namespace velmora::testing {
namespace {

std::unique_ptr<LoopUnderTest> makeNativeLoop() {
    return std::make_unique<NativeLoop>();
}

INSTANTIATE_TEST_SUITE_P(NativeLoop, TimingTest,
                         ::testing::Combine(::testing::Values(LoopKind{"NativeLoop", makeNativeLoop}),
                                            ::testing::ValuesIn(timingCases())),
                         caseName<TimingParam>);

} // namespace
} // namespace velmora::testing
