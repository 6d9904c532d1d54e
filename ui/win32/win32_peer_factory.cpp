#include "ui/win32/win32_peer_factory.h"

#include "ui/win32/button_peer.h"
#include "ui/win32/check_box_peer.h"
#include "ui/win32/label_peer.h"
#include "ui/win32/memo_peer.h"
#include "ui/win32/window_peer.h"

#include <memory>
#include <stdexcept>

namespace velmora::ui::win32 {

void Win32PeerFactory::createPeers(Window& window) {
    auto peer = std::make_unique<WindowPeer>(window, gdi_);
    HWND canvas = peer->handle();
    window.attachPeer(std::move(peer));
    createChildPeers(window, canvas);
}

void Win32PeerFactory::createChildPeers(Control& parent, HWND canvas) {
    for (Control* child : parent.children()) {
        if (auto* button = dynamic_cast<Button*>(child))
            child->attachPeer(std::make_unique<ButtonPeer>(*button, gdi_));
        else if (auto* box = dynamic_cast<CheckBox*>(child))
            child->attachPeer(std::make_unique<CheckBoxPeer>(*box, gdi_));
        else if (auto* memo = dynamic_cast<Memo*>(child))
            child->attachPeer(std::make_unique<MemoPeer>(*memo, gdi_));
        else if (auto* label = dynamic_cast<Label*>(child))
            child->attachPeer(std::make_unique<LabelPeer>(*label, canvas));
        else
            throw std::logic_error("Für das Element " + child->name() +
                                   " gibt es keine Windows-Darstellung.");
    }
}

} // namespace velmora::ui::win32
