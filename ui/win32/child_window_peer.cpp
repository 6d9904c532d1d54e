#include "ui/win32/child_window_peer.h"

#include "platform/win32/wide_string.h"
#include "ui/win32/gdi_cache.h"
#include "ui/window.h"

#include <stdexcept>
#include <string>

namespace velmora::ui::win32 {

namespace {

HWND parentHandle(Control& control) {
    for (Control* c = control.parent(); c; c = c->parent())
        if (auto* peer = dynamic_cast<NativePeer*>(c->peer()); peer && peer->handle())
            return peer->handle();
    throw std::logic_error("Das Element " + control.name() + " hat kein Fenster, in dem es liegen kann.");
}

} // namespace

ChildWindowPeer::ChildWindowPeer(Control& control, GdiCache& gdi, const ChildWindowClass& kind)
    : NativePeer(control)
    , gdi_(gdi) {
    const Rect& r = control.bounds();
    const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | kind.style | (control.visible() ? WS_VISIBLE : 0) |
                        (control.enabled() ? 0 : WS_DISABLED);
    hwnd_ = decltype(hwnd_)(CreateWindowExW(kind.exStyle, kind.className, L"", style, r.left, r.top, r.width,
                                            r.height, parentHandle(control), nullptr,
                                            GetModuleHandleW(nullptr), nullptr));
    if (!hwnd_)
        throw std::runtime_error("Das Element " + control.name() + " konnte nicht angelegt werden.");
    registerChild(hwnd_.get());
    SendMessageW(hwnd_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(gdi_.font(control.font())), FALSE);
}

ChildWindowPeer::~ChildWindowPeer() = default;

std::wstring ChildWindowPeer::nativeText() const {
    return platform::toWide(control().text());
}

Color ChildWindowPeer::defaultBackground() const {
    for (Control* c = control().parent(); c; c = c->parent())
        if (c->color())
            return *c->color();
    return colors::buttonFace;
}

void ChildWindowPeer::propertyChanged(Property what) {
    HWND hwnd = hwnd_.get();
    const Control& c = control();
    switch (what) {
    case Property::Bounds: {
        const Rect& r = c.bounds();
        MoveWindow(hwnd, r.left, r.top, r.width, r.height, TRUE);
        break;
    }
    case Property::Visible:
        ShowWindow(hwnd, c.visible() ? SW_SHOWNA : SW_HIDE);
        break;
    case Property::Enabled:
        EnableWindow(hwnd, c.enabled());
        break;
    case Property::Text:
        SetWindowTextW(hwnd, nativeText().c_str());
        break;
    case Property::Font:
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(gdi_.font(c.font())), TRUE);
        break;
    case Property::Color:
        InvalidateRect(hwnd, nullptr, TRUE);
        break;
    case Property::Focus:
        SetFocus(hwnd);
        break;
    default:
        break;
    }
}

HBRUSH ChildWindowPeer::prepareColors(HDC dc) {
    const Color background = control().color().value_or(defaultBackground());
    SetTextColor(dc, toColorRef(control().font().color));
    SetBkColor(dc, toColorRef(background));
    return gdi_.brush(background);
}

void ChildWindowPeer::command(WORD code) {
    if (code == BN_SETFOCUS || code == EN_SETFOCUS)
        control().window().focusMovedByPeer(&control());
}

} // namespace velmora::ui::win32
