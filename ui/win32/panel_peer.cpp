#include "ui/win32/panel_peer.h"

#include "ui/win32/peer_registry.h"
#include "ui/win32/window_peer.h"

namespace velmora::ui::win32 {

namespace {

UINT edgeOf(Bevel bevel, UINT raised, UINT sunken) {
    switch (bevel) {
    case Bevel::Raised:
        return raised;
    case Bevel::Lowered:
        return sunken;
    case Bevel::None:
        break;
    }
    return 0;
}

} // namespace

PanelPeer::PanelPeer(Panel& panel, GdiCache& gdi)
    : HolderPeer(panel, gdi, WindowPeer::of(panel).controls())
    , panel_(panel)
    , registration_(registry(), *this) {
    const DWORD style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | (panel.visible() ? WS_VISIBLE : 0) |
                        (panel.enabled() ? 0 : WS_DISABLED);
    createWindow({L"VelmoraPanel", style, WS_EX_CONTROLPARENT, L"", panel.bounds(), holderHandle(panel),
                  registration_.id()});
}

LRESULT PanelPeer::handleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_LBUTTONDOWN || msg == clickInsideMessage) {
        panel_.click();
    } else if (msg == WM_PARENTNOTIFY && LOWORD(wParam) == WM_LBUTTONDOWN) {
        // A click into a window the system put inside the panel (a video's). That window may belong to
        // the system's own thread, which waits for this notice to be answered: what the click does
        // (closing the video, which waits for that thread in turn) comes after the answer.
        if (!InSendMessage() || !PostMessageW(handle(), clickInsideMessage, 0, 0))
            panel_.click();
    }
    return HolderPeer::handleMessage(msg, wParam, lParam);
}

void PanelPeer::paintFrame(HDC dc) {
    RECT r{0, 0, panel_.width(), panel_.height()};
    if (UINT outer = edgeOf(panel_.bevelOuter(), BDR_RAISEDOUTER, BDR_SUNKENOUTER)) {
        DrawEdge(dc, &r, outer, BF_RECT);
        InflateRect(&r, -1, -1);
    }
    if (UINT inner = edgeOf(panel_.bevelInner(), BDR_RAISEDINNER, BDR_SUNKENINNER))
        DrawEdge(dc, &r, inner, BF_RECT);
}

void PanelPeer::propertyChanged(Property what) {
    if (applyPlacement(handle(), panel_, what))
        return;
    switch (what) {
    case Property::Style:
    case Property::Color:
    case Property::Font:
        InvalidateRect(handle(), nullptr, FALSE);
        break;
    default:
        break;
    }
}

} // namespace velmora::ui::win32
