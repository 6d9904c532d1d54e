/*
 * Repaints controls that have no native window of their own by invalidating their rectangle in the
 * holder's client area.
 */
#include "ui/win32/windowless_peer.h"

namespace velmora::ui::win32 {

WindowlessPeer::WindowlessPeer(Control& control)
    : NativePeer(control)
    , holder_(holderHandle(control))
    , painted_(nativeAreaInHolder(control)) {
    invalidate(painted_);
}

void WindowlessPeer::invalidate(const RECT& area) const {
    InvalidateRect(holder_, &area, FALSE);
}

void WindowlessPeer::propertyChanged(Property what) {
    if (what == Property::Cursor || what == Property::Focus)
        return;
    // The old area goes first, while painted_ still holds it; otherwise a moved control would
    // leave its former picture behind.
    invalidate(painted_);
    painted_ = nativeAreaInHolder(control());
    invalidate(painted_);
}

} // namespace velmora::ui::win32
