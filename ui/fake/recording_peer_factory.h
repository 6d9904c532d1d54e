#pragma once
// Stands in for the native peers in tests: every control gets a peer that keeps what the window asked of
// it, so a test reads what was drawn and called instead of the model recording such things itself.

#include "ui/peer_factory.h"

#include <string>
#include <vector>

namespace velmora::ui {

// One call on a drawing port, in the order the calls came.
struct Drawing {
    enum class Kind { Capture, RepaintNow, Blend, InvalidateAll };
    Kind kind;
    std::string surface; // the name of the control whose port was called
    Rect area{};         // capture: the child's bounds; repaint and blend: the area
    int opacity = 0;     // blend only
    Size picture{};      // blend: the size of the picture blended; capture: the size returned
    friend bool operator==(const Drawing&, const Drawing&) = default;
};

class RecordingPeerFactory : public PeerFactory {
public:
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

    // The controls that got a peer, in the order they got it.
    const std::vector<std::string>& made() const { return made_; }
    const std::vector<Drawing>& drawings() const { return drawings_; }
    // Only the blends, the frames of an effect.
    std::vector<Drawing> frames() const;
    void clearDrawings() { drawings_.clear(); }
    // The addresses the browsers were sent to, each as "<browser>: <address>", in order.
    const std::vector<std::string>& navigations() const { return navigations_; }
    // Browsers made from now on report that the system cannot make them.
    bool browsersUnavailable = false;

    // The colour every captured pixel has, so a test can tell a captured picture from an empty one.
    static constexpr std::uint32_t capturedPixel = 0x00406080;

private:
    friend class RecordingSurface;
    friend class RecordingBrowser;
    std::unique_ptr<ControlPeer> plain(Control& control);
    std::unique_ptr<SurfacePort> surface(Control& control);

    std::vector<std::string> made_;
    std::vector<Drawing> drawings_;
    std::vector<std::string> navigations_;
};

} // namespace velmora::ui
