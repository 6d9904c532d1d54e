#include "platform/win32/win32_system_information.h"

#include "platform/win32/system_failure.h"
#include "platform/win32/wide_string.h"

#include <windows.h>

#include <lmcons.h>

namespace velmora::platform {

namespace {

// Longer than any language name the system has.
constexpr DWORD languageNameBuffer = 256;

} // namespace

std::uint32_t Win32SystemInformation::platformId() const {
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    if (!GetVersionExW(&version)) {
        throw systemFailure("Die Windows-Version ist nicht bekannt");
    }
    return version.dwPlatformId;
}

std::uint16_t Win32SystemInformation::systemDefaultLanguageId() const {
    return GetSystemDefaultLangID();
}

std::string Win32SystemInformation::languageName(std::uint16_t languageId) const {
    wchar_t name[languageNameBuffer];
    const DWORD length = VerLanguageNameW(languageId, name, languageNameBuffer);
    if (length == 0 || length >= languageNameBuffer) {
        return {};
    }
    return toUtf8({name, length});
}

std::string Win32SystemInformation::userName() const {
    wchar_t name[UNLEN + 1];
    DWORD length = UNLEN + 1;
    if (!GetUserNameW(name, &length) || length == 0) {
        return {};
    }
    // The count includes the terminating zero.
    return toUtf8({name, length - 1});
}

std::uint64_t Win32SystemInformation::totalPhysicalMemoryBytes() const {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status)) {
        throw systemFailure("Der Arbeitsspeicher ist nicht bekannt");
    }
    return status.ullTotalPhys;
}

} // namespace velmora::platform
