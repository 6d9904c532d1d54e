#pragma once
// The primary screen, as the windows that fill it or centre on it need it.

namespace velmora::platform {

struct ScreenSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

class Screen {
public:
    virtual ~Screen() = default;
    // The primary screen's size in pixels.
    virtual ScreenSize size() const = 0;
};

} // namespace velmora::platform
