#pragma once
// Turns a Windows error code into a reason a German-speaking player can read.

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora::platform {

// The codes of the table in German words; any other code with its number and the system's text, in
// German where the system has it.
std::string systemErrorReason(std::uint32_t code);

// A failed call as the log and the messages name it: "RegSetValueExW, Code 5: <German reason>".
std::string failedCall(std::string_view call, std::uint32_t code);

} // namespace velmora::platform
