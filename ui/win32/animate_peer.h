#pragma once
// The system's animation control showing shell32's file-copy animation. Where the system has none (Wine),
// the control stays empty.

#include "platform/win32/unique_handle.h"
#include "ui/animate.h"
#include "ui/win32/child_window_peer.h"

namespace velmora::ui::win32 {

class AnimatePeer final : public AnimatePort, public NativePeer {
public:
    AnimatePeer(Animate& animation, GdiCache& gdi);

    HWND handle() const override { return window_.handle(); }
    void propertyChanged(Property what) override { window_.propertyChanged(what); }
    void rescaled() override { window_.rescaled(); }
    void play(int from, int to, int repetitions) override;
    void stop() override;

private:
    platform::UniqueHandle<HMODULE, FreeLibrary> shell_;
    ChildWindowPeer window_;
};

} // namespace velmora::ui::win32
