#include "ui/win32/check_box_peer.h"

namespace velmora::ui::win32 {

CheckBoxPeer::CheckBoxPeer(CheckBox& box, GdiCache& gdi)
    : ChildWindowPeer(box, gdi,
                      {L"BUTTON", static_cast<DWORD>(WS_TABSTOP | BS_NOTIFY | BS_CHECKBOX |
                                                     (box.wordWrap() ? BS_MULTILINE : 0))})
    , box_(box) {
    propertyChanged(Property::Text);
    propertyChanged(Property::Checked);
}

void CheckBoxPeer::propertyChanged(Property what) {
    if (what == Property::Checked)
        SendMessageW(handle(), BM_SETCHECK, box_.checked() ? BST_CHECKED : BST_UNCHECKED, 0);
    else
        ChildWindowPeer::propertyChanged(what);
}

void CheckBoxPeer::command(WORD code) {
    if (code == BN_CLICKED)
        box_.click();
    else
        ChildWindowPeer::command(code);
}

} // namespace velmora::ui::win32
