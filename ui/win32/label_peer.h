#pragma once
// Labels have no window of their own: the window or panel under them paints them, so they are
// transparent and may overlap. A change only asks that holder to repaint where the label was and where it
// is now.

#include "ui/label.h"
#include "ui/peer.h"
#include "ui/win32/caption_fit.h"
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
    // The font its caption is drawn in now, at its place in its holder.
    HFONT captionFont();

private:
    UINT format() const;
    // The designed font, or for a caption its box would cut a smaller one that fits.
    HFONT shownFont(const RECT& area);
    // An automatically sized label takes the size its text needs in its font.
    void fitToText();
    // A label whose caption does not fit even at the smallest allowed size grows to the right where
    // nothing stands there.
    void growToCaption();

    Label& label_;
    GdiCache& gdi_;
    CaptionFitLog fitLog_;
};

} // namespace velmora::ui::win32
