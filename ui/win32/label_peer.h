#pragma once
// Labels have no window of their own: the window under them paints them, so they are transparent and may
// overlap. A change only asks that window to repaint where the label was and where it is now.

#include "ui/label.h"
#include "ui/win32/native_peer.h"

namespace velmora::ui::win32 {

class GdiCache;

class LabelPeer final : public NativePeer {
public:
    LabelPeer(Label& label, HWND canvas);

    HWND handle() const override { return nullptr; }
    void propertyChanged(Property what) override;

    // Draws the label onto its canvas's device context.
    static void paint(const Label& label, HDC dc, GdiCache& gdi);

private:
    void invalidate(const Rect& r) const;

    Label& label_;
    HWND canvas_;
    Rect painted_;
};

} // namespace velmora::ui::win32
