#include "ui/win32/win32_peer_factory.h"

#include "ui/win32/button_peer.h"
#include "ui/win32/check_box_peer.h"
#include "ui/win32/image_peer.h"
#include "ui/win32/label_peer.h"
#include "ui/win32/memo_peer.h"
#include "ui/win32/panel_peer.h"
#include "ui/win32/progress_bar_peer.h"
#include "ui/win32/web_browser_peer.h"
#include "ui/win32/window_peer.h"

namespace velmora::ui::win32 {

std::unique_ptr<SurfacePort> Win32PeerFactory::makePeer(Window& window) {
    return std::make_unique<WindowPeer>(window, gdi_);
}
std::unique_ptr<SurfacePort> Win32PeerFactory::makePeer(Panel& panel) {
    return std::make_unique<PanelPeer>(panel, gdi_);
}
std::unique_ptr<ControlPeer> Win32PeerFactory::makePeer(Label& label) {
    return std::make_unique<LabelPeer>(label, gdi_);
}
std::unique_ptr<ControlPeer> Win32PeerFactory::makePeer(Image& image) {
    return std::make_unique<ImagePeer>(image);
}
std::unique_ptr<ControlPeer> Win32PeerFactory::makePeer(Button& button) {
    return std::make_unique<ButtonPeer>(button, gdi_);
}
std::unique_ptr<ControlPeer> Win32PeerFactory::makePeer(CheckBox& box) {
    return std::make_unique<CheckBoxPeer>(box, gdi_);
}
std::unique_ptr<ControlPeer> Win32PeerFactory::makePeer(Memo& memo) {
    return std::make_unique<MemoPeer>(memo, gdi_);
}
std::unique_ptr<ControlPeer> Win32PeerFactory::makePeer(ProgressBar& bar) {
    return std::make_unique<ProgressBarPeer>(bar, gdi_);
}
std::unique_ptr<BrowserPort> Win32PeerFactory::makePeer(WebBrowser& browser) {
    return std::make_unique<WebBrowserPeer>(browser);
}

} // namespace velmora::ui::win32
