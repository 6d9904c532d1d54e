#pragma once
// The system's progress bar (common controls v6).

#include "ui/progress_bar.h"
#include "ui/win32/child_window_peer.h"

namespace velmora::ui::win32 {

class ProgressBarPeer final : public ChildWindowPeer {
public:
    ProgressBarPeer(ProgressBar& bar, GdiCache& gdi);
    void propertyChanged(Property what) override;

private:
    void showState() override;

    ProgressBar& bar_;
};

} // namespace velmora::ui::win32
