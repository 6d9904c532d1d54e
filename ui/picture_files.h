#pragma once

#include "ui/picture.h"

#include <optional>
#include <string>

namespace velmora::ui {

// Reads picture files (JPEG) into pictures the controls can show.
class PictureFiles {
public:
    virtual ~PictureFiles() = default;
    // The picture in the file, scaled down to fit the box (keeping its proportions) where it is larger,
    // so that a large photo costs only what is shown; none when the file cannot be read as a picture.
    virtual std::optional<Picture> load(const std::string& path, Size box) = 0;
    // The same for a picture built into the program, by its resource id.
    virtual std::optional<Picture> loadEmbedded(int resourceId, Size box) = 0;
};

// The size a picture is decoded at to fit the box, keeping its proportions; never larger than it is.
Size fittedSize(Size picture, Size box);

// A box of this size lets every picture keep its own size.
inline constexpr Size fullSize{1 << 20, 1 << 20};

} // namespace velmora::ui
