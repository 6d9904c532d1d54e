#pragma once
// Turns a Windows error code into a reason a German-speaking player can read.

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora::platform {

// The common file and start errors in German; any other code as "Windows-Fehler <n>" with the system's
// own text.
std::string systemErrorReason(std::uint32_t code);

// A failed call as the log and the messages name it: "RegSetValueExW, Code 5: <German reason>".
std::string failedCall(std::string_view call, std::uint32_t code);

} // namespace velmora::platform
