#pragma once
// The primary screen as Windows reports it.

#include "platform/display.h"

namespace velmora::platform {

class Win32Display final : public Display {
public:
    // 0 when the screen's device context cannot be had.
    int bitsPerPixel() const override;
    ScreenSize screenSize() const override;
    // 96 when the screen's device context cannot be had.
    int dotsPerInch() const override;
    std::optional<int> refreshRateHz() const override;
    std::string primaryDeviceDescription() const override;
};

} // namespace velmora::platform
