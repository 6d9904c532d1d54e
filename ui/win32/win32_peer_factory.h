#pragma once
// Gives every control kind its native peer.

#include "platform/win32/unique_handle.h"
#include "ui/peer_factory.h"
#include "ui/win32/dpi_policy.h"
#include "ui/win32/gdi_cache.h"

namespace velmora::ui::win32 {

class Win32PeerFactory final : public PeerFactory {
public:
    explicit Win32PeerFactory(DpiPolicy dpi = DpiPolicy::ofScreens())
        : dpi_(dpi) {}

    // The primary screen's pixels at the dpi the program's windows start with.
    Size designPixels(Size screenPixels) const override {
        return dpi_.forWindow(nullptr).toDesign(screenPixels);
    }
    std::unique_ptr<SurfacePort> makePeer(Window& window) override;
    std::unique_ptr<SurfacePort> makePeer(Panel& panel) override;
    std::unique_ptr<ControlPeer> makePeer(Label& label) override;
    std::unique_ptr<ControlPeer> makePeer(Image& image) override;
    std::unique_ptr<ControlPeer> makePeer(Button& button) override;
    std::unique_ptr<ControlPeer> makePeer(CheckBox& box) override;
    std::unique_ptr<ControlPeer> makePeer(Memo& memo) override;
    std::unique_ptr<ControlPeer> makePeer(Edit& edit) override;
    std::unique_ptr<ControlPeer> makePeer(ListBox& list) override;
    std::unique_ptr<ControlPeer> makePeer(CheckListBox& list) override;
    std::unique_ptr<ControlPeer> makePeer(PageControl& pages) override;
    std::unique_ptr<SurfacePort> makePeer(TabSheet& sheet) override;
    std::unique_ptr<ListViewPort> makePeer(ListView& table) override;
    std::unique_ptr<ControlPeer> makePeer(MainMenu& menu) override;
    std::unique_ptr<ControlPeer> makePeer(MenuItem& item) override;
    std::unique_ptr<ControlPeer> makePeer(TreeView& tree) override;
    std::unique_ptr<ControlPeer> makePeer(RichEdit& box) override;
    std::unique_ptr<AnimatePort> makePeer(Animate& animation) override;
    std::unique_ptr<ControlPeer> makePeer(SpinEdit& spin) override;
    std::unique_ptr<ControlPeer> makePeer(ProgressBar& bar) override;
    std::unique_ptr<BrowserPort> makePeer(WebBrowser& browser) override;

private:
    DpiPolicy dpi_;
    // The program destroys its windows before this factory, so the fonts and brushes outlive every use.
    GdiCache gdi_;
    // The rich-text control's library, loaded for the first rich-text box.
    platform::UniqueHandle<HMODULE, FreeLibrary> richEditLibrary_;
};

} // namespace velmora::ui::win32
