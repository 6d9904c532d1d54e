/*
 * Draws a list with check marks and passes the player's toggles to the model. Measuring and
 * drawing requests arrive through reflect, while mouse and keyboard are caught earlier by
 * listProc, a subclass procedure on the list window. Both read the ticks and the line height from
 * checks_, so the mark that is drawn and the area that reacts to a click keep the same width.
 */
#include "ui/win32/check_list_box_peer.h"

#include "platform/win32/wide_string.h"
#include "ui/win32/checked_call.h"
#include "ui/win32/control_messages.h"
#include "ui/win32/gdi_cache.h"

#include <algorithm>
#include <stdexcept>

namespace velmora::ui::win32 {

namespace {

constexpr UINT_PTR subclassId = 1;

} // namespace

CheckListBoxPeer::CheckListBoxPeer(CheckListBox& list, GdiCache& gdi)
    : ListBoxPeer(list, gdi, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS)
    , checks_(list) {
    // Without its own procedure the list could show the checks but never change one: the player could
    // not choose, so the window is not made at all.
    if (!checkedCall(SetWindowSubclass(handle(), &CheckListBoxPeer::listProc, subclassId,
                                       reinterpret_cast<DWORD_PTR>(this)) != FALSE,
                     list, "SetWindowSubclass"))
        throw std::runtime_error("Die Auswahlliste " + list.name() +
                                 " lässt sich nicht bedienen, weil Windows ihre Fensterprozedur nicht "
                                 "erweitern konnte. Einzelheiten stehen in Velmora.log.");
}

CheckListBoxPeer::~CheckListBoxPeer() {
    // The subclass holds a bare pointer to this object, so it has to go before the object does.
    // Procedure and id together name it and must match those given at installation.
    RemoveWindowSubclass(handle(), &CheckListBoxPeer::listProc, subclassId);
}

// The mark is square, so the line height is its width too.
int CheckListBoxPeer::markWidth() const {
    return checks_.itemHeight();
}

bool CheckListBoxPeer::reflect(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (msg) {
    case WM_MEASUREITEM:
        reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = static_cast<UINT>(checks_.itemHeight());
        result = TRUE;
        return true;
    case WM_DRAWITEM:
        draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        result = TRUE;
        return true;
    default:
        return ListBoxPeer::reflect(msg, wParam, lParam, result);
    }
}

void CheckListBoxPeer::draw(const DRAWITEMSTRUCT& item) {
    // Windows sends the item number -1 when an empty list gets the focus.
    if (item.itemID == static_cast<UINT>(-1))
        return;
    const int index = static_cast<int>(item.itemID);
    HDC dc = item.hDC;
    RECT line = item.rcItem;
    const bool selected = item.itemState & ODS_SELECTED;
    FillRect(dc, &line, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const int size = std::min<int>(markWidth(), line.bottom - line.top) - 2;
    RECT mark{line.left + 1, line.top + (line.bottom - line.top - size) / 2, 0, 0};
    mark.right = mark.left + size;
    mark.bottom = mark.top + size;
    UINT state = DFCS_BUTTONCHECK | DFCS_FLAT;
    if (checks_.checked(index))
        state |= DFCS_CHECKED;
    if (!checks_.enabled())
        state |= DFCS_INACTIVE;
    RECT text = line;
    // An unfilled list shows the notice in place of mark and caption.
    if (!filled()) {
        DrawTextW(dc, platform::toWide(listNotFilled).c_str(), -1, &text,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        return;
    }
    DrawFrameControl(dc, &mark, DFC_BUTTON, state);
    // Guards the index into items() below.
    if (index >= checks_.count())
        return;
    text.left += markWidth() + 2;
    SetBkMode(dc, TRANSPARENT);
    // Disabled is tested first, so a selected line of a disabled list has grey text too.
    SetTextColor(dc, GetSysColor(!checks_.enabled() ? COLOR_GRAYTEXT
                                 : selected         ? COLOR_HIGHLIGHTTEXT
                                                    : COLOR_WINDOWTEXT));
    const std::wstring caption = platform::toWide(checks_.items()[static_cast<std::size_t>(index)]);
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    // DrawFocusRect inverts pixels, so it comes last, over the finished line.
    if (item.itemState & ODS_FOCUS)
        DrawFocusRect(dc, &line);
}

LRESULT CALLBACK CheckListBoxPeer::listProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                            DWORD_PTR data) {
    auto* self = reinterpret_cast<CheckListBoxPeer*>(data);
    switch (msg) {
    case WM_LBUTTONDOWN:
    // The second press of a quick pair arrives as a double click; without this case it would not
    // toggle.
    case WM_LBUTTONDBLCLK: {
        const LRESULT hit = SendMessageW(hwnd, LB_ITEMFROMPOINT, 0, lParam);
        // The high word is set when the point lies outside the list. The x position is read as
        // signed, since mouse coordinates can be negative. The message still goes on afterwards,
        // so the native list selects the line as usual.
        if (!HIWORD(hit) && static_cast<short>(LOWORD(lParam)) < self->markWidth())
            self->checks_.toggleByPlayer(LOWORD(hit));
        break;
    }
    case WM_KEYDOWN:
        if (wParam == VK_SPACE) {
            self->checks_.toggleByPlayer(static_cast<int>(SendMessageW(hwnd, LB_GETCURSEL, 0, 0)));
            // The key press ends here and does not reach the native list.
            return 0;
        }
        break;
    default:
        break;
    }
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

} // namespace velmora::ui::win32
