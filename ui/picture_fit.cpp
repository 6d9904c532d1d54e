#include "ui/picture_files.h"

#include <algorithm>
#include <cstdint>

namespace velmora::ui {

Size fittedSize(Size picture, Size box) {
    if (picture.width <= box.width && picture.height <= box.height)
        return picture;
    // Scale by the tighter of the two limits; 64-bit products keep large sizes exact.
    const std::int64_t byWidth = std::int64_t(box.width) * picture.height;
    const std::int64_t byHeight = std::int64_t(box.height) * picture.width;
    if (byWidth <= byHeight)
        return {box.width, std::max<int>(1, static_cast<int>(byWidth / picture.width))};
    return {std::max<int>(1, static_cast<int>(byHeight / picture.height)), box.height};
}

} // namespace velmora::ui
