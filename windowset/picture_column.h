#pragma once

#include "ui/geometry.h"

namespace velmora::ui {
class Image;
}

namespace velmora::windowset {

// The launcher's picture column, where the slideshow shows its pictures. The launcher implements it.
class PictureColumn {
public:
    virtual ui::Image& pictureColumn() = 0;
    // The box every picture is fitted into: the column's designed width at its height now. The column
    // takes the size of the picture it shows, so its current width says nothing about the next one.
    virtual ui::Size pictureBox() = 0;

protected:
    ~PictureColumn() = default;
};

} // namespace velmora::windowset
