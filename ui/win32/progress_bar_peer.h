#pragma once

#include "ui/progress_bar.h"
#include "ui/win32/child_window_peer.h"

namespace velmora::ui::win32 {

// The system's progress bar; smooth drawing is a style it takes only at creation.
class ProgressBarPeer final : public ChildWindowPeer {
public:
    ProgressBarPeer(ProgressBar& bar, GdiCache& gdi);
    void propertyChanged(Property what) override;

protected:
    std::wstring nativeText() const override { return {}; }
    void showState() override;

private:
    ProgressBar& bar_;
};

} // namespace velmora::ui::win32
