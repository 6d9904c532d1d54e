#include "platform/win32/win32_browser_emulation.h"

#include "platform/win32/unique_handle.h"

#include <windows.h>

#include <string>

namespace velmora::platform {

namespace {

constexpr const wchar_t* featureKey =
    L"Software\\Microsoft\\Internet Explorer\\Main\\FeatureControl\\FEATURE_BROWSER_EMULATION";
// Pages are shown in the standards mode of the newest engine, whatever they declare.
constexpr DWORD currentMode = 11001;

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
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

using RegistryKey = UniqueHandle<HKEY, RegCloseKey>;

} // namespace

void Win32BrowserEmulation::requestCurrentMode() {
    const std::wstring name = executableName();
    if (name.empty())
        return;
    RegistryKey key;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, featureKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, key.put(),
                        nullptr) != ERROR_SUCCESS)
        return;
    RegSetValueExW(key.get(), name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&currentMode),
                   sizeof currentMode);
}

} // namespace velmora::platform
