#include "tests/support/recording_port_backend.h"
#include "tests/ui/port_cases.h"

namespace velmora::testing {
namespace {

std::unique_ptr<PortBackend> makeRecording() {
    return std::make_unique<RecordingPortBackend>();
}

INSTANTIATE_TEST_SUITE_P(Recording, PortTest,
                         ::testing::Combine(::testing::Values(PortKind{"Recording", makeRecording}),
                                            ::testing::ValuesIn(portCases())),
                         caseName<PortParam>);

} // namespace
} // namespace velmora::testing
