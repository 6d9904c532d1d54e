#include "ui/win32/win32_peer_factory.h"

#include "platform/win32/system_failure.h"
#include "ui/main_menu.h"
#include "ui/win32/animate_peer.h"
#include "ui/win32/button_peer.h"
#include "ui/win32/check_box_peer.h"
#include "ui/win32/check_list_box_peer.h"
#include "ui/win32/edit_peer.h"
#include "ui/win32/image_peer.h"
#include "ui/win32/label_peer.h"
#include "ui/win32/list_box_peer.h"
#include "ui/win32/list_view_peer.h"
#include "ui/win32/memo_peer.h"
#include "ui/win32/page_control_peer.h"
#include "ui/win32/panel_peer.h"
#include "ui/win32/progress_bar_peer.h"
#include "ui/win32/rich_edit_peer.h"
#include "ui/win32/spin_edit_peer.h"
#include "ui/win32/tree_view_peer.h"
#include "ui/win32/web_browser_peer.h"
#include "ui/win32/window_peer.h"
#include "ui/win32/windowless_peer.h"

namespace velmora::ui::win32 {

std::unique_ptr<SurfacePort> Win32PeerFactory::makePeer(Window& window) {
    return std::make_unique<WindowPeer>(window, gdi_, dpi_);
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
std::unique_ptr<BrowserPort> Win32PeerFactory::makePeer(WebBrowser& browser) {
    return std::make_unique<WebBrowserPeer>(browser);
}

std::unique_ptr<ControlPeer> Win32PeerFactory::makePeer(Edit& edit) {
    return std::make_unique<EditPeer>(edit, gdi_);
}
std::unique_ptr<ControlPeer> Win32PeerFactory::makePeer(ListBox& list) {
    return std::make_unique<ListBoxPeer>(list, gdi_);
}
std::unique_ptr<ControlPeer> Win32PeerFactory::makePeer(CheckListBox& list) {
    return std::make_unique<CheckListBoxPeer>(list, gdi_);
}
std::unique_ptr<ControlPeer> Win32PeerFactory::makePeer(PageControl& pages) {
    return std::make_unique<PageControlPeer>(pages, gdi_);
}
std::unique_ptr<SurfacePort> Win32PeerFactory::makePeer(TabSheet& sheet) {
    return std::make_unique<PanelPeer>(sheet, gdi_);
}

std::unique_ptr<ListViewPort> Win32PeerFactory::makePeer(ListView& table) {
    return std::make_unique<ListViewPeer>(table, gdi_);
}
// The program's menus hold hidden items only, which the system's menu bar would not show, so there is no
// bar to build: the items act through their shortcuts, which the message loop hands to the model.
std::unique_ptr<ControlPeer> Win32PeerFactory::makePeer(MainMenu& menu) {
    return std::make_unique<WindowlessPeer>(menu);
}
std::unique_ptr<ControlPeer> Win32PeerFactory::makePeer(MenuItem& item) {
    return std::make_unique<WindowlessPeer>(item);
}
std::unique_ptr<ControlPeer> Win32PeerFactory::makePeer(TreeView& tree) {
    return std::make_unique<TreeViewPeer>(tree, gdi_);
}
std::unique_ptr<ControlPeer> Win32PeerFactory::makePeer(RichEdit& box) {
    if (!richEditLibrary_) {
        richEditLibrary_.reset(LoadLibraryW(L"Msftedit.dll"));
        if (!richEditLibrary_)
            throw platform::systemFailure("Das Textfeld " + box.name() +
                                          " kann nicht angezeigt werden: "
                                          "Msftedit.dll lässt sich nicht laden");
    }
    return std::make_unique<RichEditPeer>(box, gdi_);
}
std::unique_ptr<AnimatePort> Win32PeerFactory::makePeer(Animate& animation) {
    return std::make_unique<AnimatePeer>(animation, gdi_);
}
std::unique_ptr<ControlPeer> Win32PeerFactory::makePeer(SpinEdit& spin) {
    return std::make_unique<SpinEditPeer>(spin, gdi_);
}
std::unique_ptr<ControlPeer> Win32PeerFactory::makePeer(ProgressBar& bar) {
    return std::make_unique<ProgressBarPeer>(bar, gdi_);
}

} // namespace velmora::ui::win32
