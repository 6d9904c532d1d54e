#pragma once

#include "ui/edit.h"
#include "ui/win32/child_window_peer.h"

namespace velmora::ui::win32 {

// A one-line field. Unlike a multi-line box it reports the program's own writes as changes too, so those
// are kept from echoing back into the model.
class EditPeer final : public ChildWindowPeer {
public:
    EditPeer(Edit& edit, GdiCache& gdi);
    void propertyChanged(Property what) override;

protected:
    void command(WORD code) override;
    Color defaultBackground() const override { return colors::windowBackground; }

private:
    Edit& edit_;
    bool writing_ = false;
};

} // namespace velmora::ui::win32
