#pragma once
// Turns a Windows error code into a reason a German-speaking player can read.

#include <cstdint>
#include <string>

namespace velmora::platform {

// The common file and start errors in German; any other code as "Windows-Fehler <n>" with the system's
// own text.
std::string systemErrorReason(std::uint32_t code);

} // namespace velmora::platform
