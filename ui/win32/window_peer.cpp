#include "ui/win32/window_peer.h"

#include "platform/win32/wide_string.h"
#include "ui/application.h"
#include "ui/win32/checked_call.h"

#include <stdexcept>

namespace velmora::ui::win32 {

namespace {

constexpr const wchar_t* windowClassName = L"VelmoraWindow";

bool isProgramWindow(HWND hwnd) {
    wchar_t name[32] = {};
    return GetClassNameW(hwnd, name, 32) > 0 && lstrcmpW(name, windowClassName) == 0;
}

} // namespace

WindowPeer::WindowPeer(Window& window, GdiCache& gdi)
    : HolderPeer(window, gdi, controls_)
    , window_(window) {
    const std::wstring caption = platform::toWide(window.caption());
    createWindow({windowClassName,
                  style(),
                  exStyle(),
                  caption.c_str(),
                  {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT},
                  nullptr,
                  0});
    applyFrame(true, window.placement() == Placement::SystemDefault);
    applyOpacity();
    made_ = true;
}

WindowPeer* WindowPeer::fromHandle(HWND hwnd) {
    if (!hwnd || !isProgramWindow(hwnd))
        return nullptr;
    return dynamic_cast<WindowPeer*>(reinterpret_cast<HolderPeer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)));
}

WindowPeer& WindowPeer::of(const Control& control) {
    auto* peer = dynamic_cast<WindowPeer*>(control.window().peer());
    if (!peer)
        throw std::logic_error("Das Fenster von " + control.name() + " hat noch keine Windows-Darstellung.");
    return *peer;
}

DWORD WindowPeer::style() const {
    switch (window_.borderStyle()) {
    case BorderStyle::Dialog:
        return WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_CLIPCHILDREN;
    case BorderStyle::Single:
        return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
    case BorderStyle::Sizeable:
        return WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    case BorderStyle::None:
        return WS_POPUP | WS_CLIPCHILDREN;
    }
    return WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
}

DWORD WindowPeer::exStyle() const {
    DWORD ex = window_.borderStyle() == BorderStyle::Dialog ? WS_EX_DLGMODALFRAME : 0;
    if (window_.alphaBlend())
        ex |= WS_EX_LAYERED;
    return ex;
}

POINT WindowPeer::placedOrigin(SIZE outer, bool showing) const {
    switch (window_.placement()) {
    case Placement::ScreenCenter:
        if (showing)
            return {(GetSystemMetrics(SM_CXSCREEN) - outer.cx) / 2,
                    (GetSystemMetrics(SM_CYSCREEN) - outer.cy) / 2};
        break;
    case Placement::Designed:
        break;
    case Placement::SystemDefault:
        if (showing) {
            RECT now{};
            GetWindowRect(handle(), &now);
            return {now.left, now.top};
        }
        break;
    }
    return {window_.left(), window_.top()};
}

void WindowPeer::applyFrame(bool sizeFromClient, bool showing) {
    HWND hwnd = handle();
    const DWORD visibleState = GetWindowLongPtrW(hwnd, GWL_STYLE) & (WS_VISIBLE | WS_MAXIMIZE | WS_DISABLED);
    // A style that does not change leaves the old frame, which is still a usable window: logged only.
    setWindowLong(window_, hwnd, GWL_STYLE, static_cast<LONG_PTR>(style() | visibleState));
    if (window_.windowState() == WindowState::Maximized && IsZoomed(hwnd)) {
        // The system keeps a maximised window at the screen's size; a new frame style changes the
        // client area inside it.
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED);
        reportFrame();
        return;
    }
    SIZE outer{window_.width(), window_.height()};
    // A window may be 0 × 0 with a caption (the launcher grows from nothing): the size is taken as given.
    if (sizeFromClient) {
        const Size client = window_.clientSize();
        RECT r{0, 0, client.width, client.height};
        AdjustWindowRectEx(&r, style(), FALSE, exStyle());
        outer = {r.right - r.left, r.bottom - r.top};
    }
    const POINT origin = placedOrigin(outer, showing);
    SetWindowPos(hwnd, nullptr, origin.x, origin.y, outer.cx, outer.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    window_.placedByPeer({origin.x, origin.y, outer.cx, outer.cy});
}

void WindowPeer::reportFrame() {
    RECT frame{};
    GetWindowRect(handle(), &frame);
    window_.placedByPeer({frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top});
}

void WindowPeer::applyOpacity() {
    if (opacityFailed_)
        return;
    HWND hwnd = handle();
    const bool styled = setWindowLong(window_, hwnd, GWL_EXSTYLE, static_cast<LONG_PTR>(exStyle()));
    if (!window_.alphaBlend())
        return;
    if (styled && checkedCall(SetLayeredWindowAttributes(
                                  hwnd, 0, static_cast<BYTE>(window_.alphaBlendValue()), LWA_ALPHA) != FALSE,
                              window_, "SetLayeredWindowAttributes"))
        return;
    // A layered window whose opacity was never set is not drawn at all. Without fades the window is
    // still whole: it stays fully opaque from now on, and the failure is logged once.
    opacityFailed_ = true;
    setWindowLong(window_, hwnd, GWL_EXSTYLE, static_cast<LONG_PTR>(exStyle() & ~WS_EX_LAYERED));
}

void WindowPeer::applyState() {
    if (!window_.visible())
        return; // applied when the window is shown
    // Back in the normal state the model puts its own normal bounds back right after this.
    const bool maximised = window_.windowState() == WindowState::Maximized;
    ShowWindow(handle(), maximised ? SW_MAXIMIZE : SW_RESTORE);
    if (maximised)
        reportFrame();
}

void WindowPeer::propertyChanged(Property what) {
    HWND hwnd = handle();
    switch (what) {
    case Property::Bounds:
        applyFrame(false, false);
        break;
    case Property::ClientSize:
        applyFrame(true, false);
        break;
    case Property::WindowState:
        applyState();
        break;
    case Property::Visible:
        if (window_.visible()) {
            if (window_.placement() == Placement::ScreenCenter)
                applyFrame(false, true);
            const bool maximised = window_.windowState() == WindowState::Maximized;
            ShowWindow(hwnd, maximised ? SW_SHOWMAXIMIZED : SW_SHOW);
            if (maximised)
                reportFrame();
        } else {
            ShowWindow(hwnd, SW_HIDE);
        }
        break;
    case Property::ZOrder:
        if (window_.visible()) {
            SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            SetForegroundWindow(hwnd);
        }
        break;
    case Property::Enabled:
        EnableWindow(hwnd, window_.enabled());
        break;
    case Property::Text:
        checkedCall(SetWindowTextW(hwnd, platform::toWide(window_.caption()).c_str()) != FALSE, window_,
                    "SetWindowTextW");
        break;
    case Property::Opacity:
        applyOpacity();
        break;
    case Property::Color:
    case Property::Font:
        InvalidateRect(hwnd, nullptr, TRUE);
        break;
    default:
        break;
    }
}

LRESULT WindowPeer::handleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (auto handled = holderMessage(msg, wParam, lParam))
        return *handled;
    switch (msg) {
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE)
            activate();
        return 0;
    case WM_SETFOCUS:
        activate();
        return 0;
    case WM_CLOSE:
        window_.closeBox();
        return 0;
    case WM_SIZE:
        // Anchored controls follow the client area the system gave the window.
        if (made_ && wParam != SIZE_MINIMIZED) {
            window_.clientSizedByPeer({LOWORD(lParam), HIWORD(lParam)});
            window_.windowStateChangedByPeer(wParam == SIZE_MAXIMIZED ? WindowState::Maximized
                                                                      : WindowState::Normal);
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(handle(), msg, wParam, lParam);
}

void WindowPeer::activate() {
    Control* focused = window_.focusedControl();
    if (!focused || !focused->acceptsInput()) {
        // A window shown for the first time gives the focus to its first control, as dialogs do.
        window_.key(Key::Tab);
        focused = window_.focusedControl();
    }
    if (NativePeer* peer = focused ? nativePeer(*focused) : nullptr; peer && peer->handle())
        SetFocus(peer->handle());
    else if (GetFocus() != handle())
        SetFocus(handle());
}

} // namespace velmora::ui::win32
