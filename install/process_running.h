#pragma once
// Whether a program is running, by its executable's file name.

#include <string_view>

namespace velmora::platform {
class Processes;
}

namespace velmora::install {

// True when a process's executable file name, or its whole executable field, equals `exeName` with the
// letters a to z compared without case. A snapshot that cannot be taken counts as "not running".
bool ProcessRunning(platform::Processes& processes, std::string_view exeName);

} // namespace velmora::install
