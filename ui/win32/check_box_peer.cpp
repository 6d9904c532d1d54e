/*
 * Shows the model's ticked state in a native check box. BS_CHECKBOX does not toggle by itself, so
 * each change has to be sent through showState.
 */
#include "ui/win32/check_box_peer.h"

namespace velmora::ui::win32 {

CheckBoxPeer::CheckBoxPeer(CheckBox& box, GdiCache& gdi)
    : ClickablePeer(box, gdi, BS_CHECKBOX | (box.wordWrap() ? BS_MULTILINE : 0), checkMarkAndGap) {
    // A new native box starts unticked, whatever the model says.
    showState();
}

void CheckBoxPeer::showState() {
    SendMessageW(handle(), BM_SETCHECK, model().checked() ? BST_CHECKED : BST_UNCHECKED, 0);
}

void CheckBoxPeer::propertyChanged(Property what) {
    switch (what) {
    case Property::Checked:
        showState();
        break;
    case Property::Style:
        applyWordWrap();
        break;
    default:
        ChildWindowPeer::propertyChanged(what);
    }
}

} // namespace velmora::ui::win32
