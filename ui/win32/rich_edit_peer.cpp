#include "ui/win32/rich_edit_peer.h"

#include <richedit.h>

namespace velmora::ui::win32 {

RichEditPeer::RichEditPeer(RichEdit& box, GdiCache& gdi)
    : MemoPeer(box, gdi, MSFTEDIT_CLASS) {
    showState();
}

void RichEditPeer::showState() {
    // The rich-text box reports the player's edits only when asked to.
    SendMessageW(handle(), EM_SETEVENTMASK, 0, ENM_CHANGE);
    MemoPeer::showState();
}

} // namespace velmora::ui::win32
