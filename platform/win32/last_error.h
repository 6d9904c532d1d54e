#pragma once
// Turns the calling thread's last Windows error into an exception naming the call that failed.

#include <windows.h>

#include <system_error>

namespace velmora::platform {

[[noreturn]] inline void throwLastError(const char* call) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), call);
}

} // namespace velmora::platform
