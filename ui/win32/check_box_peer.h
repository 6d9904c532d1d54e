#pragma once

#include "ui/check_box.h"
#include "ui/win32/clickable_peer.h"

namespace velmora::ui::win32 {

// The model owns the ticked state: the native box never toggles itself, it only reports the click.
class CheckBoxPeer final : public ClickablePeer<CheckBox> {
public:
    CheckBoxPeer(CheckBox& box, GdiCache& gdi);
    void propertyChanged(Property what) override;

private:
    void showState() override;
};

} // namespace velmora::ui::win32
