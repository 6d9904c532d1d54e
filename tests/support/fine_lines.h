#pragma once
// A picture that breaks up when sampled (one-pixel lines in both directions, a colour ramp to catch a
// mixed-up channel) and the exact area mean a scaled pixel of it must have.

#include "ui/picture.h"

#include <algorithm>
#include <cmath>

namespace velmora::testing {

inline ui::Picture fineLines(ui::Size size) {
    ui::Picture p(size.width, size.height);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const std::uint32_t line = ((x % 2) ^ (y % 3 == 0)) ? 0xFF : 0x00;
            const auto ramp = static_cast<std::uint32_t>(x * 255 / std::max(1, size.width - 1));
            p.at(x, y) = (line << 16) | (ramp << 8) | (255 - line);
        }
    return p;
}

// The mean of one channel over the area that pixel (x, y) of a picture of `size` covers of `source`,
// worked out in floating point over the source pixels' overlaps.
inline double areaMean(const ui::Picture& source, ui::Size size, int x, int y, int channel) {
    const double sx = double(source.width()) / size.width;
    const double sy = double(source.height()) / size.height;
    const double left = x * sx, right = (x + 1) * sx, top = y * sy, bottom = (y + 1) * sy;
    double sum = 0;
    for (int j = int(top); j < source.height() && j < bottom; ++j)
        for (int i = int(left); i < source.width() && i < right; ++i) {
            const double w = (std::min(right, i + 1.0) - std::max(left, double(i))) *
                             (std::min(bottom, j + 1.0) - std::max(top, double(j)));
            sum += w * ((source.at(i, j) >> (8 * channel)) & 0xFF);
        }
    return sum / (sx * sy);
}

// The largest difference of any channel of any pixel of `scaled` from the area mean.
inline double largestErrorFromAreaMean(const ui::Picture& source, const ui::Picture& scaled) {
    double worst = 0;
    for (int y = 0; y < scaled.height(); ++y)
        for (int x = 0; x < scaled.width(); ++x)
            for (int channel = 0; channel < 3; ++channel)
                worst = std::max(worst, std::abs(((scaled.at(x, y) >> (8 * channel)) & 0xFF) -
                                                 areaMean(source, scaled.size(), x, y, channel)));
    return worst;
}

} // namespace velmora::testing
