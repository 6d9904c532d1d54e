#pragma once
// Owners of the device contexts the peers borrow: one from GetDC remembers its window for ReleaseDC, and
// one for WM_PAINT is empty when BeginPaint fails, so nothing is drawn and EndPaint is not called.

#include <windows.h>

namespace velmora::ui::win32 {

class WindowDc {
public:
    explicit WindowDc(HWND hwnd)
        : hwnd_(hwnd)
        , dc_(GetDC(hwnd)) {}
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    ~WindowDc() {
        if (dc_)
            ReleaseDC(hwnd_, dc_);
    }

    HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

private:
    HWND hwnd_;
    HDC dc_;
};

class PaintScope {
public:
    explicit PaintScope(HWND hwnd)
        : hwnd_(hwnd)
        , dc_(BeginPaint(hwnd, &ps_)) {}
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    ~PaintScope() {
        if (dc_)
            EndPaint(hwnd_, &ps_);
    }

    HDC dc() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }
    const RECT& area() const { return ps_.rcPaint; }

private:
    HWND hwnd_;
    PAINTSTRUCT ps_{};
    HDC dc_;
};

} // namespace velmora::ui::win32
