#include "platform/win32/system_error_reason.h"

#include "platform/file_system_reasons.h"
#include "platform/win32/wide_string.h"

#include <windows.h>

namespace velmora::platform {

namespace {

// The system's text for the code, without its closing line break; empty when it has none.
std::string systemText(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0 || text == nullptr)
        return {};
    std::wstring wide(text, length);
    LocalFree(text);
    while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L' '))
        wide.pop_back();
    return toUtf8(wide);
}

} // namespace

std::string systemErrorReason(std::uint32_t code) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
        return reasons::fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_NAME:
        return reasons::folderNotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return reasons::accessDenied;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return reasons::inUse;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return reasons::diskFull;
    default:
        break;
    }
    const std::string text = systemText(code);
    return "Windows-Fehler " + std::to_string(code) + (text.empty() ? "" : ": " + text);
}

std::string failedCall(std::string_view call, std::uint32_t code) {
    return std::string(call) + ", Code " + std::to_string(code) + ": " + systemErrorReason(code);
}

} // namespace velmora::platform
