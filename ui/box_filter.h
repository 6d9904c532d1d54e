#pragma once

#include "ui/picture.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace velmora::ui {

// The picture at another size by area averaging: each new pixel is the mean of the source area it covers,
// each source pixel weighted by the part of it inside that area. Fine lines scaled down become the grey
// they average to instead of breaking up, and the result is the same on every system. Nothing to scale
// or no size gives an empty picture.
Picture boxScaled(const Picture& source, Size size);

// The same for a source too large to hold a second time: `readRows(first, count, pixels)` fills `pixels`
// with that many rows of the source's width, top row first; rows are asked for once each, top to bottom.
// Returns none when a read fails.
using ReadRows = std::function<bool(int first, int count, std::uint32_t* pixels)>;
std::optional<Picture> boxScaled(Size source, const ReadRows& readRows, Size size);

} // namespace velmora::ui
