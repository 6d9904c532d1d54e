#pragma once
// Gives every control kind its native peer.

#include "ui/peer_factory.h"
#include "ui/win32/gdi_cache.h"

namespace velmora::ui::win32 {

class Win32PeerFactory final : public PeerFactory {
public:
    std::unique_ptr<SurfacePort> makePeer(Window& window) override;
    std::unique_ptr<SurfacePort> makePeer(Panel& panel) override;
    std::unique_ptr<ControlPeer> makePeer(Label& label) override;
    std::unique_ptr<ControlPeer> makePeer(Image& image) override;
    std::unique_ptr<ControlPeer> makePeer(Button& button) override;
    std::unique_ptr<ControlPeer> makePeer(CheckBox& box) override;
    std::unique_ptr<ControlPeer> makePeer(Memo& memo) override;
    std::unique_ptr<ControlPeer> makePeer(ProgressBar& bar) override;
    std::unique_ptr<BrowserPort> makePeer(WebBrowser& browser) override;

private:
    // The program destroys its windows before this factory, so the fonts and brushes outlive every use.
    GdiCache gdi_;
};

} // namespace velmora::ui::win32
