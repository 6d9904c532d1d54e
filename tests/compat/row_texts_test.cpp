// How the numbers are written into the value cells.

#include "compat/row_texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace velmora::compat {
namespace {

// Checks the functions that turn measured numbers into cell texts: memory, resolution, refresh
// rate and frequency. They take plain values and return strings, so the tests need no fakes. The
// suffix is shared by the memory rows, which leaves only the number to differ.
const std::string memorySuffix = " MB (Nur physikalischer speicher, echter wert liegt etwas höher)";

TEST(MemoryText, CountsWholeDecimalMegabytesOver64Bits) {
    struct Case {
        std::uint64_t bytes;
        std::string expected;
    };
    // Bytes are divided by 1,000,000 and the rest is dropped: 1,499,999,999 gives 1499, and
    // 4,294,967,295 gives 4294.
    const Case cases[] = {
        {1'500'000'000, "1500" + memorySuffix},
        {1'499'999'999, "1499" + memorySuffix},
        {0, "0" + memorySuffix},
        {4'294'967'295, "4294" + memorySuffix},
        {34'359'738'368, "34359" + memorySuffix}, // 32 GiB: beyond a 32-bit count
    };
    for (const Case& c : cases) {
        EXPECT_EQ(memoryText(c.bytes), c.expected) << c.bytes << " bytes";
    }
}

TEST(ResolutionText, IsWidthTimesHeight) {
    EXPECT_EQ(resolutionText({1280, 1024}), "1280 x 1024");
    EXPECT_EQ(resolutionText({1023, 768}), "1023 x 768");
}

TEST(RefreshRateText, IsTheMeasuredRateOrSixty) {
    EXPECT_EQ(refreshRateText(75), "75HZ");
    EXPECT_EQ(refreshRateText(144), "144HZ");
    // No measured rate is an empty optional, not 0, and gives the text for 60.
    EXPECT_EQ(refreshRateText(std::nullopt), "60HZ");
}

TEST(FrequencyText, IsTheShortestFormWithTheLocalesSeparator) {
    struct Case {
        double mhz;
        const char* separator;
        const char* expected;
    };
    // Whole numbers get no separator and no trailing zeros. With 15 digits, twelve before the
    // separator leave three after it, so .345678 is rounded to 346.
    const Case cases[] = {
        {3600, ",", "3600"},
        {3600, ".", "3600"},
        {3600.5, ",", "3600,5"},
        {3600.5, ".", "3600.5"},
        {1499.999998, ",", "1499,999998"},
        {2394.123456, ",", "2394,123456"},
        {123456789012.345678, ",", "123456789012,346"}, // 15 significant digits
        {0, ",", "0"},
        {3600.5, "٫", "3600٫5"}, // a separator outside ASCII
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frequencyText(c.mhz, c.separator), c.expected) << c.expected;
    }
}

} // namespace
} // namespace velmora::compat
