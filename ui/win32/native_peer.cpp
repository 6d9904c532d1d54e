#include "ui/win32/native_peer.h"

#include <stdexcept>

namespace velmora::ui::win32 {

bool NativePeer::reflect(UINT msg, WPARAM wParam, LPARAM, LRESULT& result) {
    switch (msg) {
    case WM_COMMAND:
        command(HIWORD(wParam));
        result = 0;
        return true;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
        if (HBRUSH brush = prepareColors(reinterpret_cast<HDC>(wParam))) {
            result = reinterpret_cast<LRESULT>(brush);
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool placeAboveEarlierSiblings(HWND child) {
    return SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE) != FALSE;
}

bool applyPlacement(HWND hwnd, const Control& control, Property what) {
    switch (what) {
    case Property::Bounds: {
        const Rect& r = control.bounds();
        MoveWindow(hwnd, r.left, r.top, r.width, r.height, TRUE);
        return true;
    }
    case Property::Visible:
        ShowWindow(hwnd, control.visible() ? SW_SHOWNA : SW_HIDE);
        return true;
    case Property::Enabled:
        EnableWindow(hwnd, control.enabled());
        return true;
    default:
        return false;
    }
}

HWND holderHandle(const Control& control) {
    for (const Control* c = control.parent(); c; c = c->parent())
        if (NativePeer* peer = nativePeer(*c); peer && peer->handle())
            return peer->handle();
    throw std::logic_error("Das Element " + control.name() + " hat kein Fenster, in dem es liegen kann.");
}

} // namespace velmora::ui::win32
