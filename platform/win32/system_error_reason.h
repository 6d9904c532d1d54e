#pragma once
// Turns a Windows error code into a reason a German-speaking player can read.

#include <cstdint>
#include <string>

namespace velmora::platform {

// The codes of the table in German words; any other code with its number and the system's text, in
// German where the system has it.
std::string systemErrorReason(std::uint32_t code);

} // namespace velmora::platform
