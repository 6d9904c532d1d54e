#pragma once

#include "platform/win32/unique_handle.h"
#include "ui/spin_edit.h"
#include "ui/win32/child_window_peer.h"

namespace velmora::ui::win32 {

// A number field with the system's up-down arrows at its right edge, which step it within the model's
// range. The arrows are the field's buddy: they follow its place, visibility and state.
class SpinEditPeer final : public ChildWindowPeer {
public:
    SpinEditPeer(SpinEdit& spin, GdiCache& gdi);
    void propertyChanged(Property what) override;
    void rescaled() override;

protected:
    void command(WORD code) override;
    Color defaultBackground() const override { return colors::windowBackground; }

private:
    void placeArrows();

    SpinEdit& spin_;
    platform::UniqueHandle<HWND, DestroyWindow> arrows_;
    bool writing_ = false;
};

} // namespace velmora::ui::win32
