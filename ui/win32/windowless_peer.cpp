#include "ui/win32/windowless_peer.h"

namespace velmora::ui::win32 {

WindowlessPeer::WindowlessPeer(Control& control)
    : NativePeer(control)
    , holder_(holderHandle(control))
    , painted_(areaInHolder()) {
    invalidate(painted_);
}

Rect WindowlessPeer::areaInHolder() const {
    const Control& c = control();
    Rect area = c.bounds();
    for (const Control* p = c.parent(); p; p = p->parent()) {
        if (NativePeer* peer = nativePeer(*p); peer && peer->handle())
            break;
        area.left += p->left();
        area.top += p->top();
    }
    return area;
}

void WindowlessPeer::invalidate(const Rect& r) const {
    const RECT area{r.left, r.top, r.right(), r.bottom()};
    InvalidateRect(holder_, &area, FALSE);
}

void WindowlessPeer::propertyChanged(Property what) {
    if (what == Property::Cursor || what == Property::Focus)
        return;
    invalidate(painted_);
    painted_ = areaInHolder();
    invalidate(painted_);
}

} // namespace velmora::ui::win32
