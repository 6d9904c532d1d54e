#pragma once
// Built-in pictures for tests: a number the test registered gives its picture, every other one none.

#include "ui/picture_resources.h"

#include <map>

namespace velmora::ui {

class FakePictureResources final : public PictureResources {
public:
    void add(int id, Picture picture) { pictures_[id] = std::move(picture); }

    std::optional<Picture> load(int id) override {
        const auto found = pictures_.find(id);
        if (found == pictures_.end())
            return std::nullopt;
        return found->second;
    }

private:
    std::map<int, Picture> pictures_;
};

} // namespace velmora::ui
