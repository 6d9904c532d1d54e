#pragma once
// Labels have no window of their own: the window or panel under them paints them, so they are
// transparent and may overlap. A change only asks that holder to repaint where the label was and where it
// is now.

#include "ui/label.h"
#include "ui/peer.h"
#include "ui/win32/windowless_peer.h"

namespace velmora::ui::win32 {

class GdiCache;

class LabelPeer final : public WindowlessPeer {
public:
    LabelPeer(Label& label, GdiCache& gdi);
    void paint(HDC dc, const RECT& area) override;
    void clicked() override { label_.click(); }
    void propertyChanged(Property what) override;
    void rescaled() override;

private:
    UINT format() const;
    // An automatically sized label takes the size its text needs in its font.
    void fitToText();

    Label& label_;
    GdiCache& gdi_;
};

} // namespace velmora::ui::win32
