#include "ui/win32/page_control_peer.h"

#include "platform/win32/wide_string.h"
#include "ui/win32/caption_fit.h"
#include "ui/win32/control_messages.h"

#include <commctrl.h>

namespace velmora::ui::win32 {

namespace {

// What a tab row holds besides its caption's line at 96 dpi, as the system sizes it there (2 pixels by
// which the selected tab stands out, 3 of padding), in the design's pixels.
constexpr int tabRowBesideLine = 5;

} // namespace

PageControlPeer::PageControlPeer(PageControl& pages, GdiCache& gdi)
    : ChildWindowPeer(pages, gdi, {WC_TABCONTROLW, WS_TABSTOP | WS_CLIPCHILDREN})
    , pages_(pages) {
    showState();
}

void PageControlPeer::showState() {
    HWND hwnd = handle();
    TabCtrl_DeleteAllItems(hwnd);
    int index = 0;
    for (const TabSheet* sheet : pages_.pages()) {
        std::wstring caption = platform::toWide(sheet->text());
        TCITEMW tab{};
        tab.mask = TCIF_TEXT;
        tab.pszText = caption.data();
        // The tabs after a refused one are not offered either, so that each tab shown still opens its
        // own page; the log says which was refused.
        if (!insertTab(pages_, hwnd, index++, tab))
            break;
    }
    TabCtrl_SetCurSel(hwnd, pages_.activePageIndex());
    fitTabRow();
    measurePageArea();
}

void PageControlPeer::fitTabRow() {
    // A tab's caption needs its font's line and the row's margins scaled; where the system sizes the row
    // for less (Wine keeps the margins of 96 dpi at any dpi), descenders touch the border, so it grows.
    RECT tab{};
    if (TabCtrl_GetItemCount(handle()) == 0 || !TabCtrl_GetItemRect(handle(), 0, &tab))
        return;
    const int needed = lineHeight(captionFont()) + scale().toNative(tabRowBesideLine);
    if (tab.bottom - tab.top < needed)
        TabCtrl_SetItemSize(handle(), 0, needed);
}

void PageControlPeer::measurePageArea() {
    const DpiScale scale = this->scale();
    RECT area{0, 0, scale.toNative(pages_.width()), scale.toNative(pages_.height())};
    TabCtrl_AdjustRect(handle(), FALSE, &area);
    pages_.pageAreaMeasured(
        scale.toDesign(Rect{area.left, area.top, area.right - area.left, area.bottom - area.top}));
}

void PageControlPeer::propertyChanged(Property what) {
    switch (what) {
    case Property::Selection:
        TabCtrl_SetCurSel(handle(), pages_.activePageIndex());
        break;
    case Property::Bounds:
        ChildWindowPeer::propertyChanged(what);
        measurePageArea();
        break;
    case Property::Font:
        ChildWindowPeer::propertyChanged(what);
        fitTabRow();
        measurePageArea();
        break;
    default:
        ChildWindowPeer::propertyChanged(what);
    }
}

bool PageControlPeer::reflect(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (msg == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == TCN_SELCHANGE) {
        pages_.selectedByPlayer(TabCtrl_GetCurSel(handle()));
        result = 0;
        return true;
    }
    return ChildWindowPeer::reflect(msg, wParam, lParam, result);
}

} // namespace velmora::ui::win32
