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

Size ImagePeer::screenPixels(Size designSize) const {
    return WindowPeer::of(image_).scale().toNative(designSize);
}

Size ImagePeer::designPixels(Size screenSize) const {
    return WindowPeer::of(image_).scale().toDesign(screenSize);
}

void ImagePeer::paint(HDC dc, const RECT& area) {
    const Picture& picture = image_.picture();
    if (picture.empty() || area.right <= area.left || area.bottom <= area.top)
        return;
    if (image_.stretch()) {
        // A picture the system cannot draw leaves the background showing; the log says why.
        checkedCall(drawPicture(dc, picture, area), image_, "StretchDIBits");
        return;
    }
    // A picture decoded at this screen's pixels is drawn pixel for pixel; one of the design's pixels (or
    // of another screen's, after a move) is drawn at the size it covers, as the box is.
    const Size shown = designPixels(picture.size()) == picture.shownSize()
                           ? picture.size()
                           : WindowPeer::of(image_).scale().toNative(picture.shownSize());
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
