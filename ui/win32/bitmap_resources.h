#pragma once
// The program's bitmap resources, read into pictures.

#include "ui/picture_resources.h"

namespace velmora::ui::win32 {

class BitmapResources final : public PictureResources {
public:
    std::optional<Picture> load(int id) override;
};

} // namespace velmora::ui::win32
