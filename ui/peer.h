#pragma once

#include "ui/geometry.h"

namespace velmora::ui {

// What changed in a control's model; the peer reads the new value from the control itself.
enum class Property {
    Bounds,
    Visible,
    Enabled,
    Text,
    Font,
    Color,
    Cursor,
    Checked,
    Focus,
    ClientSize,
    Opacity,
    ZOrder,
    WindowState,
    // A style the native control may only take at creation (word wrap, scroll bars, bevels).
    Style,
    Picture,
    // The lines of a list, and which one is selected or checked.
    Items,
    Selection,
    // A number the control shows: a bar's position, range or state, a spin edit's value.
    Value,
};

// The native side of one control. State flows down as property changes; a control kind that needs more
// than state (capture, blend, play, navigate) has a port derived from this, and what the system reports
// comes back up as a model event on the control. Without a peer the model works alone, which is how the
// window logic is tested.
class ControlPeer {
public:
    ControlPeer() = default;
    ControlPeer(const ControlPeer&) = delete;
    ControlPeer& operator=(const ControlPeer&) = delete;
    virtual ~ControlPeer() = default;

    virtual void propertyChanged(Property what) = 0;
    // The system's window of the control, for services that draw into it (a video); none without one.
    virtual void* systemWindow() const { return nullptr; }
    // The size of that window in the system's pixels, for the control's size in the design's; the same
    // where the system shows the design as it is.
    virtual Size systemWindowSize(Size designSize) const { return designSize; }
    // The screen's pixels a design size covers in the control, and back (rounded to the nearest); the
    // same where the system shows the design as it is.
    virtual Size screenPixels(Size designSize) const { return designSize; }
    virtual Size designPixels(Size screenSize) const { return screenSize; }
};

} // namespace velmora::ui
