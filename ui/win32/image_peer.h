#pragma once
// A picture painted by the window or panel that holds it, clipped to the image's bounds.

#include "ui/image.h"
#include "ui/win32/windowless_peer.h"

namespace velmora::ui::win32 {

class ImagePeer final : public WindowlessPeer {
public:
    explicit ImagePeer(Image& image)
        : WindowlessPeer(image)
        , image_(image) {}

    void paint(HDC dc, const RECT& area) override;
    Size screenPixels(Size designSize) const override;
    Size designPixels(Size screenSize) const override;

private:
    Image& image_;
};

} // namespace velmora::ui::win32
