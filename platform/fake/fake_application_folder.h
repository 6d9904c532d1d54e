#pragma once
// An application folder that is whatever the test says it is.

#include "platform/application_folder.h"

#include <string>
#include <utility>

namespace velmora::platform {

class FakeApplicationFolder final : public ApplicationFolder {
public:
    explicit FakeApplicationFolder(std::string folder = "C:\\Spiele\\Velmora\\")
        : folder_(std::move(folder)) {}

    void setPath(std::string folder) { folder_ = std::move(folder); }
    std::string path() const override { return folder_; }

private:
    std::string folder_;
};

} // namespace velmora::platform
