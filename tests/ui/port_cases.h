#pragma once
// The peers' ports (capture, blend, styles taken at creation) as one table of cases, run against the
// recording fake everywhere and against the native peers under Windows.

#include "tests/support/case_table.h"
#include "tests/support/port_backend.h"

namespace velmora::testing {

struct PortCase;
const char* caseTitle(const PortCase& c);
using PortKind = BackendKind<PortBackend>;
using PortParam = CaseParam<PortBackend, PortCase>;

std::vector<const PortCase*> portCases();

class PortTest : public ::testing::TestWithParam<PortParam> {};

} // namespace velmora::testing
