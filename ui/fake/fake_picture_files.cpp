/*
 * Answers a load from the registered paths alone: the picture is made at the fitted size from the
 * registered colour.
 */
#include "ui/fake/fake_picture_files.h"

namespace velmora::ui {

std::optional<Picture> FakePictureFiles::load(const std::string& path, Size box) {
    loaded_.push_back(path);
    const auto found = files_.find(path);
    if (found == files_.end())
        return std::nullopt;
    const Size size = fittedSize(found->second.size, box);
    return Picture(size.width, size.height, found->second.colour);
}

} // namespace velmora::ui
