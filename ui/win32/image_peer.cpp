#include "ui/win32/image_peer.h"

#include "ui/win32/checked_call.h"
#include "ui/win32/dib.h"

namespace velmora::ui::win32 {

namespace {

// Restricts drawing to a rectangle until the scope ends.
class ClipScope {
public:
    ClipScope(HDC dc, const RECT& r)
        : dc_(dc)
        , saved_(SaveDC(dc)) {
        IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
    }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;
    ~ClipScope() { RestoreDC(dc_, saved_); }

private:
    HDC dc_;
    int saved_;
};

} // namespace

void ImagePeer::paint(HDC dc, POINT origin) {
    const Picture& picture = image_.picture();
    const Rect& b = image_.bounds();
    if (picture.empty() || b.width <= 0 || b.height <= 0)
        return;
    const RECT bounds{origin.x + b.left, origin.y + b.top, origin.x + b.right(), origin.y + b.bottom()};
    if (image_.stretch()) {
        // A picture the system cannot draw leaves the background showing; the log says why.
        checkedCall(drawPicture(dc, picture, bounds), image_, "StretchDIBits");
        return;
    }
    POINT at{bounds.left, bounds.top};
    if (image_.center()) {
        at.x += (b.width - picture.width()) / 2;
        at.y += (b.height - picture.height()) / 2;
    }
    ClipScope clip(dc, bounds);
    checkedCall(drawPicture(dc, picture, {at.x, at.y, at.x + picture.width(), at.y + picture.height()}),
                image_, "StretchDIBits");
}

} // namespace velmora::ui::win32
