/*
 * Registers the browser mode in the registry under the running executable's file name. The stored
 * value is read first and written only when it differs, so a repeated request ends without a
 * write; a failing call comes back as an outcome with its name and code.
 */
#include "platform/win32/win32_browser_emulation.h"

#include "platform/win32/system_error_reason.h"
#include "platform/win32/unique_handle.h"

#include <windows.h>

#include <string>

namespace velmora::platform {

namespace {

std::wstring executableName() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    // The value is named by the bare file name: "C:\Games\app.exe" becomes "app.exe".
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

using RegistryKey = UniqueHandle<HKEY, RegCloseKey>;

ModeOutcome failed(const char* call, DWORD code) {
    return {ModeRequest::failed, failedCall(call, code)};
}

} // namespace

ModeOutcome Win32BrowserEmulation::requestCurrentMode() {
    const std::wstring name = executableName();
    if (name.empty())
        return failed("GetModuleFileNameW", GetLastError());
    DWORD stored = 0;
    DWORD size = sizeof stored;
    // The type filter makes a value that is not a DWORD fail here, so it is overwritten below just
    // as a missing or different one is.
    if (RegGetValueW(HKEY_CURRENT_USER, keyPath_.c_str(), name.c_str(), RRF_RT_REG_DWORD, nullptr, &stored,
                     &size) == ERROR_SUCCESS &&
        stored == currentBrowserMode)
        return {ModeRequest::alreadySet, {}};
    RegistryKey key;
    // Creates the key or opens an existing one. Registry calls return their error code directly,
    // so it is not taken from GetLastError.
    if (const LONG created = RegCreateKeyExW(HKEY_CURRENT_USER, keyPath_.c_str(), 0, nullptr, 0,
                                             KEY_SET_VALUE, nullptr, key.put(), nullptr);
        created != ERROR_SUCCESS)
        return failed("RegCreateKeyExW", static_cast<DWORD>(created));
    const DWORD mode = currentBrowserMode;
    if (const LONG set = RegSetValueExW(key.get(), name.c_str(), 0, REG_DWORD,
                                        reinterpret_cast<const BYTE*>(&mode), sizeof mode);
        set != ERROR_SUCCESS)
        return failed("RegSetValueExW", static_cast<DWORD>(set));
    return {ModeRequest::written, {}};
}

} // namespace velmora::platform
