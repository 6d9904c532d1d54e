#pragma once

namespace velmora::ui {
class Image;
}

namespace velmora::windowset {

// The launcher's picture column, where the slideshow shows its pictures. The launcher implements it.
class PictureColumn {
public:
    virtual ui::Image& pictureColumn() = 0;

protected:
    ~PictureColumn() = default;
};

} // namespace velmora::windowset
