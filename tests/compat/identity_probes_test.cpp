// Language, user and colour depth against fake system facts.

#include "compat/system_probes.h"
#include "platform/fake/fake_display.h"
#include "platform/fake/fake_system_information.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::compat {
namespace {

// Checks the language, user name and colour depth probes against facts set directly in the fakes.
// The language table works around a limit of 49 UTF-16 units, counted in units and not in the
// bytes of the UTF-8 strings written here. The other tests cover an unnamed language id, a user
// name with a letter outside ASCII, and bit depths inside and outside the known table.
TEST(GetSystemLanguageText, NamesTheSystemsDefaultLanguageInFortyNineUnits) {
    const std::string fortyNine(49, 'a');
    const std::string fortyEight(48, 'a');
    struct Case {
        const char* name;
        std::string languageName;
        std::string expected;
    };
    // 48 letters plus "ä" make 49 units, so "ö" is cut. The emoji needs two units: after 48
    // letters it is dropped whole rather than split, after 47 it fits and the "x" is cut.
    const Case cases[] = {
        {"German", "Deutsch (Deutschland)", "Deutsch (Deutschland)"},
        {"exactly fills the buffer", fortyNine, fortyNine},
        {"one unit too long", fortyNine + "b", fortyNine},
        {"letters outside ASCII count one unit each", fortyEight + "äö", fortyEight + "ä"},
        {"a character beyond the basic plane does not fit into one unit", fortyEight + "\U0001F600",
         fortyEight},
        {"a character beyond the basic plane fits into two", std::string(47, 'a') + "\U0001F600x",
         std::string(47, 'a') + "\U0001F600"},
        {"no name", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::FakeSystemInformation system;
        system.defaultLanguageId = 0x0C07;
        // The second entry is a decoy under another id, which shows up if the probe asks for the
        // wrong language.
        system.languageNames = {{0x0C07, c.languageName}, {0x0407, "the user's, not the system's"}};
        EXPECT_EQ(GetSystemLanguageText(system), c.expected);
    }
}

TEST(GetSystemLanguageText, IsEmptyForALanguageWithoutName) {
    platform::FakeSystemInformation system;
    system.defaultLanguageId = 0x7FFF;
    EXPECT_EQ(GetSystemLanguageText(system), "");
}

TEST(GetUserNameText, IsTheSystemsUserName) {
    platform::FakeSystemInformation system;
    system.user = "Jürgen";
    EXPECT_EQ(GetUserNameText(system), "Jürgen");
}

TEST(GetColorDepthText, NamesTheDepthsOfTheTableOnly) {
    struct Case {
        int bits;
        const char* expected;
    };
    // 15 is not rounded to its neighbour 16: a depth without an entry of its own gives an empty
    // text.
    const Case cases[] = {
        {4, "16 Farben (4-Bit Farbtiefe)"},
        {8, "256 Farben (8-Bit Farbtiefe)"},
        {16, "64k Farben (16-Bit Farbtiefe)"},
        {24, "16M Farben (24-Bit Farbtiefe)"},
        {32, "True Color (32-Bit Farbtiefe)"},
        {1, ""},
        {15, ""},
        {0, ""},
        {64, ""},
    };
    for (const Case& c : cases) {
        platform::FakeDisplay display;
        display.bits = c.bits;
        EXPECT_EQ(GetColorDepthText(display), c.expected) << c.bits << " bits";
    }
}

} // namespace
} // namespace velmora::compat
