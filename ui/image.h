#pragma once

#include "ui/control.h"
#include "ui/peer_factory.h"
#include "ui/picture.h"

namespace velmora::ui {

// A picture drawn by the control's parent, like a label. Stretched it fills the bounds; otherwise it is
// drawn at its own size, centred or from the top-left corner, and clipped to the bounds.
class Image : public Control {
public:
    Image(Control& parent, std::string name)
        : Control(&parent, std::move(name)) {}

    const Picture& picture() const { return picture_; }
    // With automatic size the image takes the picture's size (an aligned image keeps its edge's height).
    void setPicture(Picture picture) {
        picture_ = std::move(picture);
        if (autoSize_ && !picture_.empty())
            setBounds({left(), top(), picture_.shownSize().width, picture_.shownSize().height});
        notify(Property::Picture);
    }
    // The screen's pixels a picture of this design size covers here, and the design size of a picture of
    // those pixels: what a picture is decoded at to be shown pixel for pixel.
    Size screenPixels(Size design) const { return peer() ? peer()->screenPixels(design) : design; }
    Size designPixels(Size screen) const { return peer() ? peer()->designPixels(screen) : screen; }

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on) { autoSize_ = on; }

    bool stretch() const { return stretch_; }
    void setStretch(bool on) {
        stretch_ = on;
        notify(Property::Picture);
    }
    bool center() const { return center_; }
    void setCenter(bool on) {
        center_ = on;
        notify(Property::Picture);
    }

protected:
    void createPeer(PeerFactory& factory) override { attachPeer(factory.makePeer(*this)); }

private:
    Picture picture_;
    bool stretch_ = false;
    bool center_ = false;
    bool autoSize_ = false;
};

} // namespace velmora::ui
