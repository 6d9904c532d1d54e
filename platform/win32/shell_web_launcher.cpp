#include "platform/win32/shell_web_launcher.h"

#include "platform/win32/wide_string.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdint>

namespace velmora::platform {

namespace {

// Only web addresses go to the shell: anything else (a path, a program) would be started, not browsed.
bool isWebAddress(const std::string& address) {
    return address.starts_with("https://") || address.starts_with("http://");
}

} // namespace

bool ShellWebLauncher::open(const std::string& address) {
    if (!isWebAddress(address))
        return false;
    const HINSTANCE result =
        ShellExecuteW(nullptr, L"open", toWide(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    // Values above 32 mean success.
    return reinterpret_cast<std::intptr_t>(result) > 32;
}

} // namespace velmora::platform
