#pragma once

#include "ui/button.h"
#include "ui/win32/child_window_peer.h"

namespace velmora::ui::win32 {

class ButtonPeer final : public ChildWindowPeer {
public:
    ButtonPeer(Button& button, GdiCache& gdi);
    void command(WORD code) override;

private:
    Button& button_;
};

} // namespace velmora::ui::win32
