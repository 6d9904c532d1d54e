#pragma once
// A control that the window or panel holding it paints (label, image): a change of any of its
// properties repaints the area it covered and the area it covers now.

#include "ui/peer.h"
#include "ui/win32/native_peer.h"

namespace velmora::ui::win32 {

class WindowlessPeer : public ControlPeer, public NativePeer {
public:
    explicit WindowlessPeer(Control& control);

    HWND handle() const override { return nullptr; }
    void propertyChanged(Property what) override;
    void rescaled() override { WindowlessPeer::propertyChanged(Property::Bounds); }

private:
    void invalidate(const RECT& area) const;

    HWND holder_;
    // In the holder's client area, in the screen's pixels.
    RECT painted_;
};

} // namespace velmora::ui::win32
