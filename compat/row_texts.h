#pragma once
// How the measured numbers are written into the table's value cells.

#include "platform/display.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::compat {

// Whole decimal megabytes (millions of bytes, the rest dropped), e.g. "8000 MB (Nur physikalischer ...)".
std::uint64_t memoryMegabytes(std::uint64_t totalPhysicalBytes);
std::string memoryText(std::uint64_t totalPhysicalBytes);
// "1280 x 1024".
std::string resolutionText(platform::ScreenSize size);
// "75HZ"; "60HZ" when the system reports no rate.
std::string refreshRateText(std::optional<int> refreshRateHz);
// The shortest form with up to 15 significant digits, no thousands separator, and the locale's decimal
// separator: 2394,5 on a German system.
std::string frequencyText(double mhz, std::string_view decimalSeparator);

} // namespace velmora::compat
