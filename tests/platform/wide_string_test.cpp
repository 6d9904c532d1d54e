/*
 * Checks the conversions between UTF-8, wide text and ANSI code pages against the real system.
 * Valid text has to survive both directions, broken sequences become a replacement character, and
 * a code page the system does not have makes the call throw.
 */
#include "platform/win32/wide_string.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace velmora::platform {
namespace {

TEST(WideString, ConvertsBothWays) {
    using namespace std::string_literals;
    struct Case {
        std::string name;
        std::string utf8;
        std::wstring wide;
    };
    // The rocket is one code point but two wide units, D83D DE80. The last row needs the s suffix,
    // as a plain literal would end at the NUL.
    const Case cases[] = {
        {"empty", "", L""},
        {"plain ASCII", "Velmora.exe", L"Velmora.exe"},
        {"German letters", "Grüße aus Übersee", L"Gr\u00FC\u00DFe aus \u00DCbersee"},
        {"trade mark sign", "Velmora™", L"Velmora\u2122"},
        {"outside the basic plane: a surrogate pair", "\xF0\x9F\x9A\x80", L"\U0001F680"},
        {"an embedded NUL does not end the text", "a\0b"s, L"a\0b"s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toWide(c.utf8), c.wide) << c.name;
        EXPECT_EQ(toUtf8(c.wide), c.utf8) << c.name;
    }
}

TEST(WideString, ReplacesInvalidSequences) {
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(toWide("a\xFF"
                     "b"),
              L"a\uFFFDb");
    // A high surrogate with no partner has no UTF-8 form, so U+FFFD, the bytes EF BF BD, takes its
    // place.
    EXPECT_EQ(toUtf8(std::wstring(L"a") + wchar_t{0xD800} + L"b"), "a\xEF\xBF\xBD"
                                                                   "b");
}

TEST(WideString, ConvertsThroughAnAnsiCodePage) {
    // Code page 1252, the ANSI code page of German Windows: one byte per letter.
    constexpr unsigned westernEuropean = 1252;
    EXPECT_EQ(wideFrom(westernEuropean, "Stra\xDF"
                                        "e"),
              L"Stra\u00DFe");
    EXPECT_EQ(narrowTo(westernEuropean, L"Stra\u00DFe"), "Stra\xDF"
                                                         "e");
    EXPECT_EQ(narrowTo(westernEuropean, L"\u2603"), "?") << "a letter the code page lacks";
}

TEST(WideString, AConversionTheSystemRefusesFailsInsteadOfGivingAnEmptyText) {
    constexpr unsigned missingCodePage = 59999;
    EXPECT_THROW(wideFrom(missingCodePage, "abc"), std::runtime_error);
    EXPECT_THROW(narrowTo(missingCodePage, L"abc"), std::runtime_error);
}

} // namespace
} // namespace velmora::platform
