#pragma once
// A primary screen that is whatever the test sets.

#include "platform/display.h"

#include <optional>
#include <string>

namespace velmora::platform {

class FakeDisplay final : public Display {
public:
    int bits = 32;
    ScreenSize size{1280, 1024};
    int dpi = 96;
    std::optional<int> refreshRate = 60;
    std::string deviceDescription;

    int bitsPerPixel() const override { return bits; }
    ScreenSize screenSize() const override { return size; }
    int dotsPerInch() const override { return dpi; }
    std::optional<int> refreshRateHz() const override { return refreshRate; }
    std::string primaryDeviceDescription() const override { return deviceDescription; }
};

} // namespace velmora::platform
