#include "tests/support/native_loop_driver.h"
#include "tests/ui/backend_tables.h"

namespace velmora::testing {

INSTANTIATE_TEST_SUITE_P(NativeLoop, TimingTest,
                         onBackend("NativeLoop", makeAs<LoopUnderTest, NativeLoop>, timingCases()),
                         caseName<TimingParam>);

} // namespace velmora::testing
