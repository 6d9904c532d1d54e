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
    : MemoPeer(memo, gdi, L"EDIT") {}

MemoPeer::MemoPeer(Memo& memo, GdiCache& gdi, const wchar_t* className)
    : ChildWindowPeer(memo, gdi, {className, memoStyle(memo), WS_EX_CLIENTEDGE})
    , memo_(memo) {
    showState();
}

void MemoPeer::showState() {
    MemoPeer::propertyChanged(Property::Text);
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
    // A plain multi-line box sends no change notice for text set through WM_SETTEXT, but the rich-text box
    // does; either way only the player's edits go back to the model.
    writing_ = what == Property::Text;
    ChildWindowPeer::propertyChanged(what);
    writing_ = false;
}

void MemoPeer::command(WORD code) {
    if (code != EN_CHANGE)
        ChildWindowPeer::command(code);
    else if (!writing_)
        memo_.textEditedByPeer(windowText(handle()));
}

} // namespace velmora::ui::win32
