#pragma once
// The whole text of a window or control, as UTF-8, however long it is.

#include "platform/win32/wide_string.h"

#include <windows.h>

#include <string>

namespace velmora::ui::win32 {

inline std::string windowText(HWND hwnd) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return platform::toUtf8(text);
}

} // namespace velmora::ui::win32
