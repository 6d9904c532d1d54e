#include "ui/win32/edit_peer.h"

#include "ui/win32/window_text.h"

namespace velmora::ui::win32 {

EditPeer::EditPeer(Edit& edit, GdiCache& gdi)
    : ChildWindowPeer(edit, gdi, {L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE})
    , edit_(edit) {}

void EditPeer::propertyChanged(Property what) {
    if (what != Property::Text) {
        ChildWindowPeer::propertyChanged(what);
        return;
    }
    writing_ = true;
    ChildWindowPeer::propertyChanged(what);
    writing_ = false;
}

void EditPeer::command(WORD code) {
    if (code == EN_CHANGE && !writing_)
        edit_.textEditedByPlayer(windowText(handle()));
    else
        ChildWindowPeer::command(code);
}

} // namespace velmora::ui::win32
