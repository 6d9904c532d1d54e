#include "ui/win32/window_peer.h"

#include "platform/win32/wide_string.h"
#include "ui/application.h"
#include "ui/label.h"
#include "ui/win32/gdi_cache.h"
#include "ui/win32/label_peer.h"
#include "ui/win32/paint_scope.h"
#include "ui/win32/report_failure.h"

#include <exception>
#include <stdexcept>

namespace velmora::ui::win32 {

namespace {

constexpr const wchar_t* windowClassName = L"VelmoraWindow";
// The executable's first icon, the one Explorer shows for it.
constexpr int applicationIconId = 1;

void registerWindowClass(WNDPROC proc) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hIcon = LoadIconW(wc.hInstance, MAKEINTRESOURCEW(applicationIconId));
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = windowClassName;
    if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        throw std::runtime_error("Die Fensterklasse konnte nicht angemeldet werden.");
}

bool isProgramWindow(HWND hwnd) {
    wchar_t name[32] = {};
    return GetClassNameW(hwnd, name, 32) > 0 && lstrcmpW(name, windowClassName) == 0;
}

} // namespace

WindowPeer::WindowPeer(Window& window, GdiCache& gdi)
    : NativePeer(window)
    , window_(window)
    , gdi_(gdi) {
    registerWindowClass(&WindowPeer::windowProc);
    HWND created = CreateWindowExW(exStyle(), windowClassName, platform::toWide(window.caption()).c_str(),
                                   style(), CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                   nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!created)
        throw std::runtime_error("Das Fenster " + window.name() + " konnte nicht angelegt werden.");
    ownership_ = decltype(ownership_)(created);
    applyFrame(true, window.placement() == Placement::SystemDefault);
    applyOpacity();
}

WindowPeer::~WindowPeer() {
    // The messages of the window's destruction must not reach a half-destroyed peer.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
}

WindowPeer* WindowPeer::fromHandle(HWND hwnd) {
    if (!hwnd || !isProgramWindow(hwnd))
        return nullptr;
    return reinterpret_cast<WindowPeer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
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
            GetWindowRect(hwnd_, &now);
            return {now.left, now.top};
        }
        break;
    }
    return {window_.left(), window_.top()};
}

void WindowPeer::applyFrame(bool sizeFromClient, bool showing) {
    SetWindowLongPtrW(hwnd_, GWL_STYLE,
                      static_cast<LONG_PTR>(style() | (IsWindowVisible(hwnd_) ? WS_VISIBLE : 0)));
    SIZE outer{window_.width(), window_.height()};
    if (sizeFromClient || outer.cx <= 0 || outer.cy <= 0) {
        const Size client = window_.clientSize();
        RECT r{0, 0, client.width, client.height};
        AdjustWindowRectEx(&r, style(), FALSE, exStyle());
        outer = {r.right - r.left, r.bottom - r.top};
    }
    const POINT origin = placedOrigin(outer, showing);
    SetWindowPos(hwnd_, nullptr, origin.x, origin.y, outer.cx, outer.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    window_.placedByPeer({origin.x, origin.y, outer.cx, outer.cy});
}

void WindowPeer::applyOpacity() {
    SetWindowLongPtrW(hwnd_, GWL_EXSTYLE, static_cast<LONG_PTR>(exStyle()));
    if (window_.alphaBlend())
        SetLayeredWindowAttributes(hwnd_, 0, static_cast<BYTE>(window_.alphaBlendValue()), LWA_ALPHA);
}

void WindowPeer::propertyChanged(Property what) {
    switch (what) {
    case Property::Bounds:
        applyFrame(false, false);
        break;
    case Property::ClientSize:
        applyFrame(true, false);
        break;
    case Property::Visible:
        if (window_.visible()) {
            if (window_.placement() == Placement::ScreenCenter)
                applyFrame(false, true);
            ShowWindow(hwnd_, window_.windowState() == WindowState::Maximized ? SW_SHOWMAXIMIZED : SW_SHOW);
        } else {
            ShowWindow(hwnd_, SW_HIDE);
        }
        break;
    case Property::ZOrder:
        if (window_.visible()) {
            SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            SetForegroundWindow(hwnd_);
        }
        break;
    case Property::Enabled:
        EnableWindow(hwnd_, window_.enabled());
        break;
    case Property::Text:
        SetWindowTextW(hwnd_, platform::toWide(window_.caption()).c_str());
        break;
    case Property::Opacity:
        applyOpacity();
        break;
    case Property::Color:
    case Property::Font:
        InvalidateRect(hwnd_, nullptr, TRUE);
        break;
    default:
        break;
    }
}

LRESULT CALLBACK WindowPeer::windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        auto* self = static_cast<WindowPeer*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<WindowPeer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    // An exception must not unwind through the system's code that called us.
    try {
        return self->handleMessage(msg, wParam, lParam);
    } catch (const std::exception& e) {
        reportFailure(hwnd, e);
        return 0;
    }
}

LRESULT WindowPeer::handleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        return 1; // the background is painted with the labels, off screen
    case WM_COMMAND:
        if (lParam)
            if (NativePeer* child = fromChild(reinterpret_cast<HWND>(lParam)))
                child->command(HIWORD(wParam));
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        if (NativePeer* child = fromChild(reinterpret_cast<HWND>(lParam)))
            if (HBRUSH brush = child->prepareColors(reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(brush);
        break;
    case WM_SETCURSOR:
        if (setCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam)))
            return TRUE;
        break;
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
    default:
        break;
    }
    return DefWindowProcW(hwnd_, msg, wParam, lParam);
}

void WindowPeer::activate() {
    Control* focused = window_.focusedControl();
    if (!focused || !focused->acceptsInput()) {
        // A window shown for the first time gives the focus to its first control, as dialogs do.
        window_.key(Key::Tab);
        focused = window_.focusedControl();
    }
    if (auto* peer = focused ? dynamic_cast<NativePeer*>(focused->peer()) : nullptr; peer && peer->handle())
        SetFocus(peer->handle());
    else if (GetFocus() != hwnd_)
        SetFocus(hwnd_);
}

void WindowPeer::paint() {
    PaintScope scope(hwnd_);
    const RECT& area = scope.area();
    if (area.right <= area.left || area.bottom <= area.top)
        return;
    BufferedPaint buffer(scope.dc(), area);
    FillRect(buffer.dc(), &area, gdi_.brush(window_.color().value_or(colors::buttonFace)));
    for (Control* child : window_.children())
        if (auto* label = dynamic_cast<Label*>(child))
            LabelPeer::paint(*label, buffer.dc(), gdi_);
}

bool WindowPeer::setCursor(HWND over, WORD hitTest) {
    if (hitTest != HTCLIENT)
        return false;
    const Control* under = nullptr;
    if (over == hwnd_) {
        POINT p{};
        GetCursorPos(&p);
        ScreenToClient(hwnd_, &p);
        under = &window_;
        // Labels lie under the windowed controls; among themselves the later one is on top.
        for (Control* child : window_.children())
            if (dynamic_cast<Label*>(child) && child->showing() && child->bounds().contains(p.x, p.y))
                under = child;
    } else if (NativePeer* child = fromChild(over)) {
        under = &child->control();
    }
    if (!under || under->cursor() != Cursor::Hand)
        return false;
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return true;
}

} // namespace velmora::ui::win32
