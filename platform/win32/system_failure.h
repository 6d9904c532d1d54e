#pragma once
// An error of a system call as the player may read it: a German sentence with the system's reason.

#include "platform/win32/system_error_reason.h"

#include <windows.h>

#include <stdexcept>
#include <string>

namespace velmora::platform {

inline std::runtime_error systemFailure(const std::string& what, DWORD code = GetLastError()) {
    return std::runtime_error(what + " (" + systemErrorReason(code) + ").");
}

} // namespace velmora::platform
