#pragma once

#include "ui/geometry.h"
#include "ui/peer.h"
#include "ui/picture.h"

namespace velmora::ui {

class Control;

// The drawing operations of a control that holds others (a window, a panel), as the blend effects use
// them. Areas are in the holder's client coordinates.
class SurfacePort : public ControlPeer {
public:
    // The pixels of one of its children as they are displayed now, of the child's size.
    virtual Picture capture(const Control& child) = 0;
    // Invalidates the area without erasing it and repaints it before returning.
    virtual void repaintNow(const Rect& area) = 0;
    // Draws the picture's top-left part over the area with one opacity for the whole picture (0 to 255).
    virtual void blend(const Picture& picture, const Rect& area, int opacity) = 0;
    // Invalidates everything, so that normal painting replaces whatever was drawn on top.
    virtual void invalidateAll() = 0;
};

} // namespace velmora::ui
