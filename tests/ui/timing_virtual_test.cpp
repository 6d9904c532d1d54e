#include "tests/support/virtual_loop.h"
#include "tests/ui/backend_tables.h"

namespace velmora::testing {

INSTANTIATE_TEST_SUITE_P(VirtualClock, TimingTest,
                         onBackend("VirtualClock", makeAs<LoopUnderTest, VirtualLoop>, timingCases()),
                         caseName<TimingParam>);

} // namespace velmora::testing
