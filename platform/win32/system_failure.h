#pragma once
// An error of a system call as the player may read it: a German sentence with the system's error number,
// which support can look up (the system's own text would be in the system's language, often English).

#include <windows.h>

#include <stdexcept>
#include <string>

namespace velmora::platform {

inline std::runtime_error systemFailure(const std::string& what, DWORD code = GetLastError()) {
    return std::runtime_error(what + " (Systemfehler " + std::to_string(code) + ").");
}

} // namespace velmora::platform
