#include "platform/win32/win32_registry.h"

#include "platform/win32/registry_key_handle.h"
#include "platform/win32/wide_string.h"

#include <windows.h>

#include <cwchar>
#include <utility>

namespace velmora::platform {

namespace {

// Key names are at most 255 UTF-16 units long.
constexpr DWORD longestKeyName = 256;

class Win32RegistryKey final : public RegistryKey {
public:
    explicit Win32RegistryKey(RegistryKeyHandle handle)
        : handle_(std::move(handle)) {}

    std::vector<std::string> subKeyNames() const override {
        std::vector<std::string> names;
        wchar_t name[longestKeyName];
        for (DWORD index = 0;; ++index) {
            DWORD length = longestKeyName;
            if (RegEnumKeyExW(handle_.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr) !=
                ERROR_SUCCESS) {
                return names;
            }
            names.push_back(toUtf8({name, length}));
        }
    }

    bool hasValue(std::string_view name) const override {
        return RegQueryValueExW(handle_.get(), toWide(name).c_str(), nullptr, nullptr, nullptr, nullptr) ==
               ERROR_SUCCESS;
    }

    RegistryString readString(std::string_view name) const override {
        const std::wstring wideName = toWide(name);
        std::wstring data;
        for (;;) {
            DWORD type = 0;
            DWORD bytes = static_cast<DWORD>(data.size() * sizeof(wchar_t));
            BYTE* buffer = data.empty() ? nullptr : reinterpret_cast<BYTE*>(data.data());
            const LSTATUS status =
                RegQueryValueExW(handle_.get(), wideName.c_str(), nullptr, &type, buffer, &bytes);
            if (status != ERROR_SUCCESS && status != ERROR_MORE_DATA) {
                return {};
            }
            if (type != REG_SZ && type != REG_EXPAND_SZ) {
                return {.state = RegistryValueState::invalidType, .text = {}};
            }
            // The first call only asks for the size; a value that grew meanwhile is asked for again.
            if (status == ERROR_SUCCESS && buffer != nullptr) {
                data.resize(bytes / sizeof(wchar_t));
                return {.state = RegistryValueState::text, .text = toUtf8(data.substr(0, data.find(L'\0')))};
            }
            if (bytes == 0) {
                return {.state = RegistryValueState::text, .text = {}};
            }
            data.assign(bytes / sizeof(wchar_t) + 1, L'\0');
        }
    }

private:
    RegistryKeyHandle handle_;
};

} // namespace

std::unique_ptr<RegistryKey> Win32Registry::openLocalMachineKey(std::string_view path,
                                                                RegistryAccess access) {
    RegistryKeyHandle handle;
    const REGSAM desired = access == RegistryAccess::read ? KEY_READ : KEY_ALL_ACCESS;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, toWide(path).c_str(), 0, desired, handle.put()) != ERROR_SUCCESS) {
        return nullptr;
    }
    return std::make_unique<Win32RegistryKey>(std::move(handle));
}

} // namespace velmora::platform
