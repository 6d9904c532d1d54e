#pragma once

#include "ui/picture.h"

#include <optional>

namespace velmora::ui {

// The small pictures built into the program itself, by their resource number: they cannot go missing
// the way files beside the program can.
class PictureResources {
public:
    virtual ~PictureResources() = default;
    // None when the program holds no picture of that number.
    virtual std::optional<Picture> load(int id) = 0;
};

} // namespace velmora::ui
