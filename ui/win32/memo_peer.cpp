#include "ui/win32/memo_peer.h"

#include "platform/win32/wide_string.h"
#include "ui/win32/window_text.h"

#include <string>

namespace velmora::ui::win32 {

namespace {

DWORD scrollStyle(ScrollBars bars) {
    switch (bars) {
    case ScrollBars::None:
        return 0;
    case ScrollBars::Vertical:
        return WS_VSCROLL;
    // With a horizontal bar, long lines scroll instead of wrapping.
    case ScrollBars::Horizontal:
        return WS_HSCROLL | ES_AUTOHSCROLL;
    case ScrollBars::Both:
        return WS_VSCROLL | WS_HSCROLL | ES_AUTOHSCROLL;
    }
    return 0;
}

// Scroll bars and automatic horizontal scrolling are taken only when the box is created.
DWORD memoStyle(const Memo& memo) {
    return static_cast<DWORD>(WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL |
                              scrollStyle(memo.scrollBars()) |
                              (memo.readOnly() ? ES_READONLY : ES_WANTRETURN));
}

} // namespace

MemoPeer::MemoPeer(Memo& memo, GdiCache& gdi)
    : ChildWindowPeer(memo, gdi, {L"EDIT", memoStyle(memo), WS_EX_CLIENTEDGE})
    , memo_(memo) {
    showState();
}

void MemoPeer::showState() {
    ChildWindowPeer::propertyChanged(Property::Text);
}

std::wstring MemoPeer::nativeText() const {
    // The box shows the lines between their breaks; the last line has none after it.
    std::string shown;
    for (std::size_t i = 0; i < memo_.lines().size(); ++i) {
        if (i > 0)
            shown += "\r\n";
        shown += memo_.lines()[i];
    }
    return platform::toWide(shown);
}

void MemoPeer::propertyChanged(Property what) {
    if (what == Property::Style) {
        recreate(memoStyle(memo_));
        return;
    }
    if (what == Property::Enabled)
        SendMessageW(handle(), EM_SETREADONLY, memo_.readOnly(), 0);
    ChildWindowPeer::propertyChanged(what);
}

// A multi-line box sends no change notice for text set through WM_SETTEXT, so the model's own writes do
// not come back here; only the player's edits do.
void MemoPeer::command(WORD code) {
    if (code == EN_CHANGE)
        memo_.textEditedByPeer(windowText(handle()));
    else
        ChildWindowPeer::command(code);
}

} // namespace velmora::ui::win32
