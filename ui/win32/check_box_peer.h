#pragma once

#include "ui/check_box.h"
#include "ui/win32/child_window_peer.h"

namespace velmora::ui::win32 {

// The model owns the ticked state: the native box never toggles itself, it only reports the click.
class CheckBoxPeer final : public ChildWindowPeer {
public:
    CheckBoxPeer(CheckBox& box, GdiCache& gdi);
    void propertyChanged(Property what) override;
    void command(WORD code) override;

private:
    CheckBox& box_;
};

} // namespace velmora::ui::win32
