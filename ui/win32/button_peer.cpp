/*
 * Gives a Button its native push button and turns the BN_CLICKED notification into a click on the
 * model.
 */
#include "ui/win32/button_peer.h"

namespace velmora::ui::win32 {

ButtonPeer::ButtonPeer(Button& button, GdiCache& gdi)
    : ChildWindowPeer(
          button, gdi,
          {L"BUTTON", static_cast<DWORD>(WS_TABSTOP | BS_NOTIFY |
                                         (button.isDefault() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON))})
    , button_(button) {
    propertyChanged(Property::Text);
}

// BS_NOTIFY makes the button report focus changes too; such codes go on to the base.
void ButtonPeer::command(WORD code) {
    if (code == BN_CLICKED)
        button_.click();
    else
        ChildWindowPeer::command(code);
}

} // namespace velmora::ui::win32
