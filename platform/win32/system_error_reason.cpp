#include "platform/win32/system_error_reason.h"

#include "platform/win32/wide_string.h"
#include "platform/windows_error_words.h"

#include <windows.h>

namespace velmora::platform {

namespace {

// The system's text for the code in `language`, without its closing line break; empty when it has none.
std::string systemText(DWORD code, DWORD language) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        code, language, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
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
    if (const std::optional<std::string_view> words = WindowsErrorInWords(code))
        return std::string(*words);
    // A code outside the table: the system's German text where it has one, else its own.
    std::string text = systemText(code, MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN));
    if (text.empty())
        text = systemText(code, 0);
    return "Windows meldet einen Fehler (Windows-Fehler " + std::to_string(code) + ")" +
           (text.empty() ? "" : ": " + text);
}

std::string failedCall(std::string_view call, std::uint32_t code) {
    return std::string(call) + ", Code " + std::to_string(code) + ": " + systemErrorReason(code);
}

} // namespace velmora::platform
