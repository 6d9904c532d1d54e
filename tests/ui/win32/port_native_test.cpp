#include "tests/support/native_port_backend.h"
#include "tests/ui/port_cases.h"

namespace velmora::testing {
namespace {

std::unique_ptr<PortBackend> makeNative() {
    return std::make_unique<NativePortBackend>();
}

INSTANTIATE_TEST_SUITE_P(Native, PortTest,
                         ::testing::Combine(::testing::Values(PortKind{"Native", makeNative}),
                                            ::testing::ValuesIn(portCases())),
                         caseName<PortParam>);

} // namespace
} // namespace velmora::testing
