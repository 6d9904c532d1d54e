#pragma once

#include "ui/geometry.h"

#include <cstdint>
#include <vector>

namespace velmora::ui {

// Pixels held by the program: a captured control, a decoded JPEG. Top row first, each pixel 0x00RRGGBB
// (the layout of a 32-bit device-independent bitmap); no per-pixel alpha is used.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, std::uint32_t fill = 0)
        : width_(width > 0 ? width : 0)
        , height_(height > 0 ? height : 0)
        , shown_{width_, height_}
        , pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {width_, height_}; }
    bool empty() const { return pixels_.empty(); }
    // The design's pixels it covers when shown: its own size, unless it was made at a screen's pixels
    // (decoded for a screen of more dpi), whose native peer then draws it pixel for pixel.
    Size shownSize() const { return shown_; }
    void setShownSize(Size size) { shown_ = size; }
    // Whether a source rectangle of this size, taken from the top-left corner, lies inside the picture.
    bool covers(Size area) const { return width_ >= area.width && height_ >= area.height; }

    std::uint32_t& at(int x, int y) { return pixels_[index(x, y)]; }
    std::uint32_t at(int x, int y) const { return pixels_[index(x, y)]; }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    std::vector<std::uint32_t>& pixels() { return pixels_; }

    friend bool operator==(const Picture&, const Picture&) = default;

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    Size shown_;
    std::vector<std::uint32_t> pixels_;
};

} // namespace velmora::ui
