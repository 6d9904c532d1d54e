#pragma once

#include "ui/geometry.h"

#include <istream>
#include <optional>

namespace velmora::ui {

// The size a JPEG stream declares in its frame header, read without decoding anything; none when the
// stream is no JPEG or ends before its frame header.
std::optional<Size> jpegSize(std::istream& in);

} // namespace velmora::ui
