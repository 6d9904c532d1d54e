/*
 * Runs the whole table of port cases against the recording backend, without needing native peers.
 */
#include "tests/support/recording_port_backend.h"
#include "tests/ui/backend_tables.h"

namespace velmora::testing {

INSTANTIATE_TEST_SUITE_P(Recording, PortTest,
                         onBackend("Recording", makeAs<PortBackend, RecordingPortBackend>, portCases()),
                         caseName<PortParam>);

} // namespace velmora::testing
