#include "tests/support/native_port_backend.h"
#include "tests/ui/backend_tables.h"

namespace velmora::testing {

INSTANTIATE_TEST_SUITE_P(Native, PortTest,
                         onBackend("Native", makeAs<PortBackend, NativePortBackend>, portCases()),
                         caseName<PortParam>);

} // namespace velmora::testing
