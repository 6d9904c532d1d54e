#include "ui/win32/window_peer.h"

#include "platform/win32/wide_string.h"
#include "ui/application.h"
#include "ui/on_screen.h"
#include "ui/win32/checked_call.h"

#include <stdexcept>

namespace velmora::ui::win32 {

namespace {

constexpr const wchar_t* windowClassName = L"VelmoraWindow";
// WM_DPICHANGED, which older headers lack.
constexpr UINT dpiChangedMessage = 0x02E0;

void rescaleInside(const Control& holder) {
    for (const Control* child : holder.children()) {
        if (NativePeer* peer = nativePeer(*child))
            peer->rescaled();
        rescaleInside(*child);
    }
}

bool isProgramWindow(HWND hwnd) {
    wchar_t name[32] = {};
    return GetClassNameW(hwnd, name, 32) > 0 && lstrcmpW(name, windowClassName) == 0;
}

} // namespace

WindowPeer::WindowPeer(Window& window, GdiCache& gdi, const DpiPolicy& dpi)
    : HolderPeer(window, gdi, controls_)
    , window_(window)
    , scale_(dpi.forWindow(nullptr)) {
    const std::wstring caption = platform::toWide(window.caption());
    createWindow({windowClassName,
                  style(),
                  exStyle(),
                  caption.c_str(),
                  {CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT},
                  nullptr,
                  0});
    // The window lies on a screen now: the one whose dpi counts.
    scale_ = dpi.forWindow(handle());
    const bool fromClient = !window.sizedByFrame();
    applyFrame(fromClient, window.placement() == Placement::SystemDefault);
    if (!fromClient) {
        // Sized by its frame, the window learns the client area the system left inside it.
        RECT client{};
        if (checkedCall(GetClientRect(handle(), &client) != FALSE, window, "GetClientRect"))
            window.clientSizedByPeer(scale_.toDesign(Size{client.right, client.bottom}));
    }
    keepOnScreen();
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
        // The screen's pixels and the window's outer size on it, both native.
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
    return {scale_.toNative(window_.left()), scale_.toNative(window_.top())};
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
    SIZE outer = nativeOuterSize();
    // A window may be 0 × 0 with a caption (the launcher grows from nothing): the size is taken as given.
    if (sizeFromClient) {
        const Size client = scale_.toNative(window_.clientSize());
        outer = outerSize(hwnd, {client.width, client.height}, style(), exStyle());
    }
    const POINT origin = placedOrigin(outer, showing);
    SetWindowPos(hwnd, nullptr, origin.x, origin.y, outer.cx, outer.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (sizeFromClient)
        outer = fitClient(outer);
    report({origin.x, origin.y, outer.cx, outer.cy});
}

void WindowPeer::keepOnScreen() {
    RECT frame{};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // Unknown, the window stays at its designed place: perhaps partly off the screen, but there.
    if (!checkedCall(GetWindowRect(handle(), &frame) != FALSE, window_, "GetWindowRect") ||
        !checkedCall(GetMonitorInfoW(MonitorFromRect(&frame, MONITOR_DEFAULTTONEAREST), &monitor) != FALSE,
                     window_, "GetMonitorInfoW"))
        return;
    const auto rect = [](const RECT& r) { return Rect{r.left, r.top, r.right - r.left, r.bottom - r.top}; };
    const Rect now = rect(frame);
    const Rect kept = keptOnScreen(now, rect(monitor.rcWork), rect(monitor.rcMonitor));
    if (kept == now)
        return;
    if (checkedCall(SetWindowPos(handle(), nullptr, kept.left, kept.top, 0, 0,
                                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE) != FALSE,
                    window_, "SetWindowPos"))
        reportFrame();
}

SIZE WindowPeer::fitClient(SIZE outer) {
    // The frame the system drew may differ from the one it computed (a caption of other height at some
    // dpi): the outer size makes up the difference once, so the client area is the design's scaled.
    const Size wanted = scale_.toNative(window_.clientSize());
    RECT client{};
    if (!GetClientRect(handle(), &client) || (client.right == wanted.width && client.bottom == wanted.height))
        return outer;
    outer.cx += wanted.width - client.right;
    outer.cy += wanted.height - client.bottom;
    // Refused, the client area stays a pixel or two off the design's scaled.
    checkedCall(SetWindowPos(handle(), nullptr, 0, 0, outer.cx, outer.cy,
                             SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE) != FALSE,
                window_, "SetWindowPos");
    return outer;
}

void WindowPeer::reportFrame() {
    RECT frame{};
    GetWindowRect(handle(), &frame);
    report({frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top});
}

void WindowPeer::report(const Rect& nativeFrame) {
    reported_ = {scale_.toDesign(nativeFrame), {nativeFrame.width, nativeFrame.height}};
    window_.placedByPeer(reported_.design);
}

SIZE WindowPeer::nativeOuterSize() const {
    // A frame the system measured keeps its exact size while the model keeps it: scaled back from the
    // design's pixels it could be one pixel off.
    const Rect& wanted = window_.bounds();
    if (wanted.width == reported_.design.width && wanted.height == reported_.design.height)
        return {reported_.native.width, reported_.native.height};
    return {scale_.toNative(wanted.width), scale_.toNative(wanted.height)};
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
            if (!maximised)
                keepOnScreen();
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
    case dpiChangedMessage:
        moveToDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_SIZE:
        // Anchored controls follow the client area the system gave the window.
        if (made_ && wParam != SIZE_MINIMIZED) {
            window_.clientSizedByPeer(scale_.toDesign(Size{LOWORD(lParam), HIWORD(lParam)}));
            window_.windowStateChangedByPeer(wParam == SIZE_MAXIMIZED ? WindowState::Maximized
                                                                      : WindowState::Normal);
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(handle(), msg, wParam, lParam);
}

void WindowPeer::moveToDpi(int dpi, const RECT& suggested) {
    scale_ = DpiScale(dpi);
    // The new client size reaches the model through WM_SIZE, at the new scale.
    // Refused, the window keeps its frame and its controls still take the new scale.
    checkedCall(SetWindowPos(handle(), nullptr, suggested.left, suggested.top,
                             suggested.right - suggested.left, suggested.bottom - suggested.top,
                             SWP_NOZORDER | SWP_NOACTIVATE) != FALSE,
                window_, "SetWindowPos");
    reportFrame();
    rescaleInside(window_);
    InvalidateRect(handle(), nullptr, FALSE);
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
