/*
 * Makes the native child window of a control and keeps it in step with the model. Model changes
 * come in through propertyChanged and go out as window calls; focus changes made by Windows come
 * back through focusWatch. The font in use is remembered in shownFont_, which has to be cleared
 * whenever the window is replaced. recreate builds a new window for styles that cannot change on a
 * living one, using the same createWindow as the constructor.
 */
#include "ui/win32/child_window_peer.h"

#include "platform/win32/wide_string.h"
#include "ui/win32/checked_call.h"
#include "ui/win32/gdi_cache.h"
#include "ui/win32/peer_registry.h"
#include "ui/win32/window_peer.h"
#include "ui/window.h"

#include <commctrl.h>

#include <stdexcept>
#include <string>

namespace velmora::ui::win32 {

ChildWindowPeer::ChildWindowPeer(Control& control, GdiCache& gdi, const ChildWindowClass& kind)
    : NativePeer(control)
    , gdi_(gdi)
    , kind_(kind)
    , registration_(WindowPeer::of(control).controls(), *this) {
    // The registration has to exist by now, because its id becomes the window's control id.
    createWindow(kind.style);
}

void ChildWindowPeer::createWindow(DWORD kindStyle) {
    const Control& c = control();
    const Rect r = scale().toNative(c.bounds());
    const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | kindStyle | (c.visible() ? WS_VISIBLE : 0) |
                        (c.enabled() ? 0 : WS_DISABLED);
    // For a child window the menu argument carries the control id.
    hwnd_.reset(CreateWindowExW(kind_.exStyle, kind_.className, L"", style, r.left, r.top, r.width, r.height,
                                holderHandle(c),
                                reinterpret_cast<HMENU>(static_cast<UINT_PTR>(registration_.id())),
                                GetModuleHandleW(nullptr), nullptr));
    // Wherever the focus comes from (a click, a native control's own keys), the model hears of it, so
    // that Enter goes to the control that really has it.
    const bool made = hwnd_ && placeAboveEarlierSiblings(hwnd_.get()) &&
                      SetWindowSubclass(hwnd_.get(), &ChildWindowPeer::focusWatch, focusWatchId,
                                        reinterpret_cast<DWORD_PTR>(this));
    // A missing window, place or focus watch is fatal, while a refused caption below is only
    // logged.
    if (!made)
        throw std::runtime_error("Das Element " + c.name() + " konnte nicht angelegt werden.");
    showFont(FALSE);
    checkedCall(SetWindowTextW(hwnd_.get(), nativeText().c_str()) != FALSE, control(), "SetWindowTextW");
}

void ChildWindowPeer::recreate(DWORD kindStyle) {
    HWND old = hwnd_.get();
    // The new control takes the old one's place among its siblings and, if it had it, the focus.
    HWND above = GetWindow(old, GW_HWNDPREV);
    // Neighbour and focus must be read while the old window still exists.
    const bool focused = GetFocus() == old;
    kind_.style = kindStyle;
    hwnd_.reset();
    // Otherwise showFont would find the same font handle, skip WM_SETFONT and leave the new window
    // with the system font.
    shownFont_ = nullptr;
    createWindow(kindStyle);
    // GW_HWNDPREV gave the window directly above, and SetWindowPos inserts below the one it is
    // given. With none above, the old control was topmost and HWND_TOP restores that.
    SetWindowPos(hwnd_.get(), above ? above : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // The new window knows nothing of states such as a check box's tick.
    showState();
    if (focused)
        SetFocus(hwnd_.get());
}

DpiScale ChildWindowPeer::scale() const {
    return WindowPeer::of(control()).scale();
}

HFONT ChildWindowPeer::captionFont() {
    return gdi_.font(control().font(), scale());
}

void ChildWindowPeer::showFont(BOOL redraw) {
    const HFONT font = captionFont();
    // The same handle means the same font and size, so the window is spared a message and a
    // repaint.
    if (font == shownFont_)
        return;
    shownFont_ = font;
    SendMessageW(hwnd_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
}

// The placement comes before the font, because a fitted caption depends on the size of its box.
void ChildWindowPeer::rescaled() {
    applyPlacement(hwnd_.get(), control(), Property::Bounds);
    showFont(TRUE);
    showState();
}

std::wstring ChildWindowPeer::nativeText() const {
    return platform::toWide(control().text());
}

// The nearest ancestor with a colour of its own decides.
Color ChildWindowPeer::defaultBackground() const {
    for (Control* c = control().parent(); c; c = c->parent())
        if (c->color())
            return *c->color();
    return colors::buttonFace;
}

void ChildWindowPeer::propertyChanged(Property what) {
    HWND hwnd = hwnd_.get();
    const Control& c = control();
    if (applyPlacement(hwnd, c, what)) {
        if (what == Property::Bounds)
            showFont(TRUE); // a caption fitted to its box fits the new one
        return;
    }
    switch (what) {
    case Property::Text:
        // Refused, the control keeps its old text; the log says so.
        checkedCall(SetWindowTextW(hwnd, nativeText().c_str()) != FALSE, control(), "SetWindowTextW");
        // A longer or shorter text can need another fitted size.
        showFont(TRUE);
        break;
    case Property::Font:
        showFont(TRUE);
        break;
    case Property::Color:
        // The repaint asks for the colours again, so nothing needs to be stored here.
        InvalidateRect(hwnd, nullptr, TRUE);
        break;
    case Property::Focus:
        SetFocus(hwnd);
        break;
    default:
        break;
    }
}

// The brush fills the control and the background colour lies behind its letters, so both use the
// same colour.
HBRUSH ChildWindowPeer::prepareColors(HDC dc) {
    const Color background = control().color().value_or(defaultBackground());
    SetTextColor(dc, toColorRef(control().font().color));
    SetBkColor(dc, toColorRef(background));
    return gdi_.brush(background);
}

LRESULT CALLBACK ChildWindowPeer::focusWatch(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                             DWORD_PTR self) {
    if (msg == WM_SETFOCUS) {
        Control& c = reinterpret_cast<ChildWindowPeer*>(self)->control();
        c.window().focusMovedByPeer(&c);
    } else if (msg == WM_NCDESTROY) {
        // WM_NCDESTROY is the last message a window gets, so the subclass is taken off here at the
        // latest.
        RemoveWindowSubclass(hwnd, &ChildWindowPeer::focusWatch, focusWatchId);
    }
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

} // namespace velmora::ui::win32
