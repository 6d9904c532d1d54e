/*
 * Writes measured numbers as cell texts, mostly by joining std::to_string results. Only the
 * frequency goes through std::to_chars, which pays no heed to the locale, so the caller hands in
 * the decimal separator.
 */
#include "compat/row_texts.h"

#include <charconv>

namespace velmora::compat {

namespace {

constexpr std::uint64_t bytesPerMegabyte = 1000000;
constexpr int defaultRefreshRateHz = 60;
constexpr int significantDigits = 15;

} // namespace

// Integer division drops the rest: 2147483648 bytes give 2147.
std::uint64_t memoryMegabytes(std::uint64_t totalPhysicalBytes) {
    return totalPhysicalBytes / bytesPerMegabyte;
}

std::string memoryText(std::uint64_t totalPhysicalBytes) {
    return std::to_string(memoryMegabytes(totalPhysicalBytes)) +
           " MB (Nur physikalischer speicher, echter wert liegt etwas höher)";
}

std::string resolutionText(platform::ScreenSize size) {
    return std::to_string(size.width) + " x " + std::to_string(size.height);
}

std::string refreshRateText(std::optional<int> refreshRateHz) {
    return std::to_string(refreshRateHz.value_or(defaultRefreshRateHz)) + "HZ";
}

std::string frequencyText(double mhz, std::string_view decimalSeparator) {
    char digits[32]; // enough for any double with 15 significant digits and an exponent
    const std::to_chars_result written =
        std::to_chars(digits, digits + sizeof digits, mhz, std::chars_format::general, significantDigits);
    std::string text;
    // std::to_chars writes no terminating null, so written.ptr marks the end of the digits. The
    // point is replaced by a whole string, because a separator may take more than one byte.
    for (const char* at = digits; at != written.ptr; ++at) {
        if (*at == '.') {
            text += decimalSeparator;
        } else {
            text += *at;
        }
    }
    return text;
}

} // namespace velmora::compat
