#pragma once

#include "ui/button.h"
#include "ui/win32/clickable_peer.h"

namespace velmora::ui::win32 {

class ButtonPeer final : public ClickablePeer<Button> {
public:
    ButtonPeer(Button& button, GdiCache& gdi)
        : ClickablePeer(button, gdi, button.isDefault() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) {}
};

} // namespace velmora::ui::win32
