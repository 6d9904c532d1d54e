#include "ui/win32/dpi_policy.h"

#include "platform/win32/screen_dc.h"

namespace velmora::ui::win32 {

namespace {

// Windows 10 and later only: looked up, so that the program still starts on older systems.
template <class Function> Function user32Function(const char* name) {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return user32 ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)))
                  : nullptr;
}

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

int screenDpiNow() {
    const platform::ScreenDc screen(GetDC(nullptr));
    const int dpi = screen ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 0;
    return dpi > 0 ? dpi : DpiScale::designDpi;
}

} // namespace

DpiPolicy DpiPolicy::ofScreens() {
    return DpiPolicy(screenDpiNow(), true);
}

DpiScale DpiPolicy::forWindow(HWND hwnd) const {
    if (!asksWindows_)
        return DpiScale(dpi_);
    static const auto getDpiForWindow = user32Function<GetDpiForWindowFunction>("GetDpiForWindow");
    const UINT dpi = getDpiForWindow && hwnd ? getDpiForWindow(hwnd) : 0;
    return DpiScale(dpi > 0 ? static_cast<int>(dpi) : dpi_);
}

SIZE outerSize(HWND hwnd, SIZE client, DWORD style, DWORD exStyle) {
    using AdjustForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = user32Function<AdjustForDpiFunction>("AdjustWindowRectExForDpi");
    static const auto getDpiForWindow = user32Function<GetDpiForWindowFunction>("GetDpiForWindow");
    const UINT frameDpi = getDpiForWindow ? getDpiForWindow(hwnd) : 0;
    RECT r{0, 0, client.cx, client.cy};
    const BOOL adjusted = adjustForDpi && frameDpi > 0 ? adjustForDpi(&r, style, FALSE, exStyle, frameDpi)
                                                       : AdjustWindowRectEx(&r, style, FALSE, exStyle);
    if (!adjusted)
        return client;
    return {r.right - r.left, r.bottom - r.top};
}

} // namespace velmora::ui::win32
