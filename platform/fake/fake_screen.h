#pragma once
// A screen of whatever size the test says.

#include "platform/screen.h"

namespace velmora::platform {

class FakeScreen final : public Screen {
public:
    explicit FakeScreen(ScreenSize size = {1024, 768})
        : size_(size) {}

    void setSize(ScreenSize size) { size_ = size; }
    ScreenSize size() const override { return size_; }

private:
    ScreenSize size_;
};

} // namespace velmora::platform
