#include "ui/win32/image_peer.h"

#include "ui/win32/checked_call.h"
#include "ui/win32/dib.h"
#include "ui/win32/window_peer.h"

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

void ImagePeer::paint(HDC dc, const RECT& area) {
    const Picture& picture = image_.picture();
    if (picture.empty() || area.right <= area.left || area.bottom <= area.top)
        return;
    if (image_.stretch()) {
        // A picture the system cannot draw leaves the background showing; the log says why.
        checkedCall(drawPicture(dc, picture, area), image_, "StretchDIBits");
        return;
    }
    // The picture's pixels are the design's: on a screen of more dpi it is drawn larger, as the box is.
    const Size shown = WindowPeer::of(image_).scale().toNative(picture.size());
    POINT at{area.left, area.top};
    if (image_.center()) {
        at.x += (area.right - area.left - shown.width) / 2;
        at.y += (area.bottom - area.top - shown.height) / 2;
    }
    ClipScope clip(dc, area);
    checkedCall(drawPicture(dc, picture, {at.x, at.y, at.x + shown.width, at.y + shown.height}), image_,
                "StretchDIBits");
}

} // namespace velmora::ui::win32
