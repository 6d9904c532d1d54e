#pragma once
// A panel is a child window that holds controls: it paints its background, its bevels and the labels and
// images inside it, and hands its child windows' notifications back to their peers.

#include "ui/panel.h"
#include "ui/win32/holder_peer.h"
#include "ui/win32/peer_registry.h"

namespace velmora::ui::win32 {

class PanelPeer final : public HolderPeer {
public:
    PanelPeer(Panel& panel, GdiCache& gdi);

    void propertyChanged(Property what) override;

private:
    // A click into a window inside the panel, handled once its notice has been answered.
    static constexpr UINT clickInsideMessage = WM_APP + 1;

    void paintFrame(HDC dc) override;
    LRESULT handleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

    Panel& panel_;
    // Destroyed before the holder's window: the id is given up before the window goes.
    PeerRegistration registration_;
};

} // namespace velmora::ui::win32
