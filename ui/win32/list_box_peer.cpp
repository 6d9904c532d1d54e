#include "ui/win32/list_box_peer.h"

#include "platform/win32/wide_string.h"
#include "ui/win32/caption_fit.h"
#include "ui/win32/control_messages.h"
#include "ui/window.h"

#include <algorithm>

namespace velmora::ui::win32 {

namespace {

constexpr DWORD listStyle = WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
constexpr int listLineMargin = 4;

} // namespace

// A plain list scrolls sideways to a line wider than the box (a wider substitute font, a long answer), so
// that no line is cut; a drawn list (the check list) keeps its lines to its own width.
ListBoxPeer::ListBoxPeer(ListBox& list, GdiCache& gdi)
    : ListBoxPeer(list, gdi, WS_HSCROLL) {}

ListBoxPeer::ListBoxPeer(ListBox& list, GdiCache& gdi, DWORD extraStyle)
    : ChildWindowPeer(list, gdi, {L"LISTBOX", listStyle | extraStyle, WS_EX_CLIENTEDGE})
    , list_(list) {
    showState();
}

void ListBoxPeer::showState() {
    HWND hwnd = handle();
    SendMessageW(hwnd, WM_SETREDRAW, FALSE, 0);
    SendMessageW(hwnd, LB_RESETCONTENT, 0, 0);
    filled_ = true;
    for (const std::string& item : list_.items()) {
        if (!addListBoxString(list_, hwnd, item)) {
            // A part of the lines would pass for all of them: one line says what happened instead.
            filled_ = false;
            SendMessageW(hwnd, LB_RESETCONTENT, 0, 0);
            static_cast<void>(addListBoxString(list_, hwnd, listNotFilled)); // refused too: left empty
            break;
        }
    }
    // The designed line height, or the font's where that is taller (a wider substitute font, or a dpi at
    // which the font grew more than the line).
    const int line = std::max(scale().toNative(list_.itemHeight()), lineHeight(captionFont()));
    SendMessageW(hwnd, LB_SETITEMHEIGHT, 0, MAKELPARAM(line, 0));
    SendMessageW(hwnd, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widestLine()), 0);
    SendMessageW(hwnd, LB_SETCURSEL, static_cast<WPARAM>(list_.itemIndex()), 0);
    SendMessageW(hwnd, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwnd, nullptr, TRUE);
}

int ListBoxPeer::widestLine() {
    const HFONT font = captionFont();
    int widest = 0;
    for (const std::string& item : list_.items())
        widest = std::max(widest, lineWidth(font, item));
    // The system draws a line a few pixels in from the box's edge.
    return widest > 0 ? widest + scale().toNative(listLineMargin) : 0;
}

void ListBoxPeer::propertyChanged(Property what) {
    switch (what) {
    case Property::Items:
    case Property::Style:
        showState();
        break;
    case Property::Selection:
    case Property::Checked:
        SendMessageW(handle(), LB_SETCURSEL, static_cast<WPARAM>(list_.itemIndex()), 0);
        InvalidateRect(handle(), nullptr, FALSE);
        break;
    default:
        ChildWindowPeer::propertyChanged(what);
    }
}

void ListBoxPeer::command(WORD code) {
    switch (code) {
    case LBN_SELCHANGE:
        if (filled_)
            list_.selectedByPlayer(static_cast<int>(SendMessageW(handle(), LB_GETCURSEL, 0, 0)));
        break;
    case LBN_DBLCLK:
        list_.doubleClick();
        break;
    default:
        break;
    }
}

} // namespace velmora::ui::win32
