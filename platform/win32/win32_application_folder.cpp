/*
 * Asks the system for the executable's full path in a buffer that grows until the path fits, then
 * cuts off the file name and returns the folder as UTF-8.
 */
#include "platform/win32/win32_application_folder.h"

#include "platform/win32/system_failure.h"
#include "platform/win32/wide_string.h"

#include <windows.h>

#include <stdexcept>
#include <string>

namespace velmora::platform {

namespace {

// The longest path the system handles, in UTF-16 units, with its terminator.
constexpr DWORD longestPath = 32768;

std::wstring executablePath() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        // The buffer doubles from 260 units, so the last attempt has 33280, the first size not
        // below `longestPath`; a path that fills even that one is an error.
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            throw systemFailure("Der Ordner des Programms ist nicht bekannt");
        }
        // A result that fills the whole buffer was cut short.
        if (length < buffer.size()) {
            buffer.resize(length);
            return buffer;
        }
        if (buffer.size() >= longestPath) {
            throw systemFailure("Der Pfad des Programms ist zu lang", ERROR_INSUFFICIENT_BUFFER);
        }
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

std::string Win32ApplicationFolder::path() const {
    std::wstring folder = executablePath();
    const std::size_t lastSeparator = folder.find_last_of(L'\\');
    if (lastSeparator == std::wstring::npos) {
        throw std::runtime_error("Der Pfad des Programms nennt keinen Ordner: " + toUtf8(folder));
    }
    // The separator stays: "C:\Games\app.exe" gives "C:\Games\", ready for a file name to be
    // appended.
    folder.erase(lastSeparator + 1);
    return toUtf8(folder);
}

} // namespace velmora::platform
