#pragma once
// The primary screen as the system reports it.

#include <optional>
#include <string>

namespace velmora::platform {

struct ScreenSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

class Display {
public:
    virtual ~Display() = default;
    // Colour bits per pixel of the whole screen.
    virtual int bitsPerPixel() const = 0;
    // Width and height of the primary screen in pixels.
    virtual ScreenSize screenSize() const = 0;
    // The system's dots per inch (96 is 100 %).
    virtual int dotsPerInch() const = 0;
    // The current refresh rate in hertz; none when the system reports only "the hardware's default".
    virtual std::optional<int> refreshRateHz() const = 0;
    // The description of the primary display device (the graphics adapter's name, UTF-8); empty when
    // there is none.
    virtual std::string primaryDeviceDescription() const = 0;
};

} // namespace velmora::platform
