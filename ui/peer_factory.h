#pragma once

#include "ui/browser_port.h"
#include "ui/geometry.h"
#include "ui/peer.h"
#include "ui/surface_port.h"

#include <memory>

namespace velmora::ui {

class Animate;
class AnimatePort;
class Button;
class CheckBox;
class CheckListBox;
class Edit;
class Image;
class Label;
class ListBox;
class ListView;
class ListViewPort;
class MainMenu;
class Memo;
class MenuItem;
class PageControl;
class Panel;
class ProgressBar;
class RichEdit;
class SpinEdit;
class TabSheet;
class TreeView;
class WebBrowser;
class Window;

// Makes the native side of each control kind. Each kind asks for its own peer (Control::createPeer), so
// a kind without a peer here is a compile error, not a failure at start-up. A new control kind adds one
// function here and implements it in every factory.
class PeerFactory {
public:
    virtual ~PeerFactory() = default;

    // The model lays windows out in the design's pixels; the native side may show them larger (a screen
    // of more dpi) and says here what a size in the screen's pixels is in the design's.
    virtual Size designPixels(Size screenPixels) const { return screenPixels; }

    virtual std::unique_ptr<SurfacePort> makePeer(Window& window) = 0;
    virtual std::unique_ptr<SurfacePort> makePeer(Panel& panel) = 0;
    virtual std::unique_ptr<ControlPeer> makePeer(Label& label) = 0;
    virtual std::unique_ptr<ControlPeer> makePeer(Image& image) = 0;
    virtual std::unique_ptr<ControlPeer> makePeer(Button& button) = 0;
    virtual std::unique_ptr<ControlPeer> makePeer(CheckBox& box) = 0;
    virtual std::unique_ptr<ControlPeer> makePeer(Memo& memo) = 0;
    virtual std::unique_ptr<ControlPeer> makePeer(Edit& edit) = 0;
    virtual std::unique_ptr<ControlPeer> makePeer(ListBox& list) = 0;
    virtual std::unique_ptr<ControlPeer> makePeer(CheckListBox& list) = 0;
    virtual std::unique_ptr<ControlPeer> makePeer(PageControl& pages) = 0;
    virtual std::unique_ptr<SurfacePort> makePeer(TabSheet& sheet) = 0;
    virtual std::unique_ptr<ListViewPort> makePeer(ListView& table) = 0;
    virtual std::unique_ptr<ControlPeer> makePeer(MainMenu& menu) = 0;
    virtual std::unique_ptr<ControlPeer> makePeer(MenuItem& item) = 0;
    virtual std::unique_ptr<ControlPeer> makePeer(TreeView& tree) = 0;
    virtual std::unique_ptr<ControlPeer> makePeer(RichEdit& box) = 0;
    virtual std::unique_ptr<AnimatePort> makePeer(Animate& animation) = 0;
    virtual std::unique_ptr<ControlPeer> makePeer(SpinEdit& spin) = 0;
    virtual std::unique_ptr<ControlPeer> makePeer(ProgressBar& bar) = 0;
    virtual std::unique_ptr<BrowserPort> makePeer(WebBrowser& browser) = 0;
};

} // namespace velmora::ui
