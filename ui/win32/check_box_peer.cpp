#include "ui/win32/check_box_peer.h"

namespace velmora::ui::win32 {

CheckBoxPeer::CheckBoxPeer(CheckBox& box, GdiCache& gdi)
    : ClickablePeer(box, gdi, BS_CHECKBOX | (box.wordWrap() ? BS_MULTILINE : 0)) {
    propertyChanged(Property::Checked);
}

void CheckBoxPeer::propertyChanged(Property what) {
    if (what == Property::Checked)
        SendMessageW(handle(), BM_SETCHECK, model().checked() ? BST_CHECKED : BST_UNCHECKED, 0);
    else
        ChildWindowPeer::propertyChanged(what);
}

} // namespace velmora::ui::win32
