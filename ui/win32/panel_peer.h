#pragma once
// A panel is a child window that holds controls: it paints its background, its bevels and the labels and
// images inside it, and hands its child windows' notifications back to their peers.

#include "ui/panel.h"
#include "ui/win32/holder_peer.h"

namespace velmora::ui::win32 {

class PanelPeer final : public HolderPeer {
public:
    PanelPeer(Panel& panel, GdiCache& gdi);
    ~PanelPeer() override;

    void propertyChanged(Property what) override;

private:
    void paintFrame(HDC dc) override;
    LRESULT handleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

    Panel& panel_;
    UINT id_;
};

} // namespace velmora::ui::win32
