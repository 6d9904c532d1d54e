// Conversion to the system's ANSI code page: what it holds, and what it must refuse instead of
// replacing it with "?".

#include "platform/win32/win32_text_encoding.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace velmora::platform {
namespace {

TEST(Win32TextEncodingTest, ConvertsOrNamesWhatTheCodePageCannotHold) {
    if (GetACP() != 1252)
        GTEST_SKIP() << "the cases are written for code page 1252; this system uses " << GetACP();
    Win32TextEncoding encoding;
    const AnsiText german = encoding.toAnsi("C:\\Spiele\\F\xC3\xBCr Stra\xC3\x9F"
                                            "e\\\xE2\x82\xAC");
    ASSERT_TRUE(german.ok);
    EXPECT_EQ(german.bytes, "C:\\Spiele\\F\xFCr Stra\xDF"
                            "e\\\x80");

    const AnsiText foreign = encoding.toAnsi("C:\\\xE6\x9C\x88\\\xC5\x81\\a");
    EXPECT_FALSE(foreign.ok);
    EXPECT_TRUE(foreign.bytes.empty());
    EXPECT_EQ(foreign.unrepresentable, "\xE6\x9C\x88\xC5\x81") << "moon and a Polish L: no best fit";
    EXPECT_FALSE(encoding.toAnsi("\xF0\x9F\x9A\x80").ok) << "a character outside the basic plane";
}

} // namespace
} // namespace velmora::platform
