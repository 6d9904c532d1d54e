#pragma once
// A window that only receives messages (timer ticks, the end of a video), of a class of its own whose
// procedure finds its owner in the window's user data.

#include "platform/win32/unique_handle.h"
#include "platform/win32/window_data.h"

#include <windows.h>

#include <stdexcept>
#include <string>

namespace velmora::platform {

using WindowHandle = UniqueHandle<HWND, DestroyWindow>;

// `failure` is the German message for a window that cannot be made.
inline WindowHandle makeMessageWindow(const wchar_t* className, WNDPROC procedure, void* owner,
                                      const std::string& failure) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = procedure;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = className;
    if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error(failure);
    WindowHandle window(
        CreateWindowExW(0, className, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr));
    if (!window)
        throw std::runtime_error(failure);
    // A window whose procedure cannot find its owner would drop every message.
    if (!setWindowData(window.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner)))
        throw std::runtime_error(failure);
    return window;
}

} // namespace velmora::platform
