#pragma once

#include "ui/browser_port.h"
#include "ui/peer.h"
#include "ui/surface_port.h"

#include <memory>

namespace velmora::ui {

class Button;
class CheckBox;
class Image;
class Label;
class Memo;
class Panel;
class ProgressBar;
class WebBrowser;
class Window;

// Makes the native side of each control kind. Each kind asks for its own peer (Control::createPeer), so
// a kind without a peer here is a compile error, not a failure at start-up. A new control kind adds one
// function here and implements it in every factory.
class PeerFactory {
public:
    virtual ~PeerFactory() = default;

    virtual std::unique_ptr<SurfacePort> makePeer(Window& window) = 0;
    virtual std::unique_ptr<SurfacePort> makePeer(Panel& panel) = 0;
    virtual std::unique_ptr<ControlPeer> makePeer(Label& label) = 0;
    virtual std::unique_ptr<ControlPeer> makePeer(Image& image) = 0;
    virtual std::unique_ptr<ControlPeer> makePeer(Button& button) = 0;
    virtual std::unique_ptr<ControlPeer> makePeer(CheckBox& box) = 0;
    virtual std::unique_ptr<ControlPeer> makePeer(Memo& memo) = 0;
    virtual std::unique_ptr<ControlPeer> makePeer(ProgressBar& bar) = 0;
    virtual std::unique_ptr<BrowserPort> makePeer(WebBrowser& browser) = 0;
};

} // namespace velmora::ui
