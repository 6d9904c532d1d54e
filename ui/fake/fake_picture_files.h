#pragma once
// Picture files for tests: a path the test registered gives its picture (scaled as the real decoder
// scales), every other path cannot be read.

#include "ui/picture_files.h"

#include <map>
#include <string>
#include <vector>

namespace velmora::ui {

class FakePictureFiles : public PictureFiles {
public:
    void add(const std::string& path, Size size, std::uint32_t colour = 0x00808080) {
        files_[path] = {size, colour};
    }
    void remove(const std::string& path) { files_.erase(path); }

    std::optional<Picture> load(const std::string& path, Size box) override;
    void addEmbedded(int resourceId, Size size, std::uint32_t colour = 0x00808080) {
        add(embeddedPath(resourceId), size, colour);
    }
    std::optional<Picture> loadEmbedded(int resourceId, Size box) override {
        return load(embeddedPath(resourceId), box);
    }

    // Every path asked for, readable or not, in order.
    const std::vector<std::string>& loaded() const { return loaded_; }

private:
    // Built-in pictures are kept under the path "#<id>".
    static std::string embeddedPath(int resourceId) {
        std::string path = "#";
        path += std::to_string(resourceId);
        return path;
    }
    struct File {
        Size size;
        std::uint32_t colour;
    };
    std::map<std::string, File> files_;
    std::vector<std::string> loaded_;
};

} // namespace velmora::ui
