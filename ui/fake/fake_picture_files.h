#pragma once
// Picture files for tests: a path the test registered gives its picture (scaled as the real decoder
// scales), every other path cannot be read.

#include "ui/picture_files.h"

#include <map>
#include <vector>

namespace velmora::ui {

class FakePictureFiles : public PictureFiles {
public:
    void add(const std::string& path, Size size, std::uint32_t colour = 0x00808080) {
        files_[path] = {size, colour};
    }
    void remove(const std::string& path) { files_.erase(path); }

    std::optional<Picture> load(const std::string& path, Size box) override;

    // Every path asked for, readable or not, in order.
    const std::vector<std::string>& loaded() const { return loaded_; }

private:
    struct File {
        Size size;
        std::uint32_t colour;
    };
    std::map<std::string, File> files_;
    std::vector<std::string> loaded_;
};

} // namespace velmora::ui
