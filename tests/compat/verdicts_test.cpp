// The verdict rules over their thresholds: every judged row on both sides of its limit.

#include "compat/verdicts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velmora::compat {
namespace {

// Facts on the good side of every rule.
JudgedFacts goodFacts() {
    // Rows below change at most one of these fields, so a different verdict can only come from
    // that field. A new rule needs a value here that passes it, or unrelated rows may start to
    // fail.
    return {.windowsText = "Windows 10 Pro",
            .languageText = "Deutsch (Deutschland)",
            .memoryMegabytes = 8000,
            .colorDepthText = "True Color (32-Bit Farbtiefe)",
            .screenWidth = 1920,
            .wholeMhz = 3600};
}

// Returns the first verdict for the row. The view may point into the vector, so it must be used
// while the vector lives; the table test compares it within the expression that creates the
// vector.
std::string_view verdictOf(const std::vector<Verdict>& verdicts, CheckRow row) {
    for (const Verdict& verdict : verdicts) {
        if (verdict.row == row) {
            return verdict.text;
        }
    }
    // A text of its own for a missing row, so that it cannot be mistaken for a verdict with an
    // empty text.
    return "no verdict";
}

TEST(Judge, WritesTheJudgedRowsInItsOrder) {
    std::vector<CheckRow> rows;
    for (const Verdict& verdict : judge(goodFacts())) {
        rows.push_back(verdict.row);
    }
    using enum CheckRow;
    // Compares the whole list, so an additional, missing or repeated verdict fails as well as a
    // changed order. userName and graphicsCard are absent because they are not judged.
    EXPECT_EQ(rows, (std::vector<CheckRow>{windowsVersion, language, memory, colorDepth, resolution,
                                           refreshRate, processorSpeed, processor}));
}

TEST(Judge, GoesByEachRulesLimit) {
    struct Case {
        const char* name;
        // Works on a copy of the good facts; an empty lambda tests those facts as they are.
        std::function<void(JudgedFacts&)> change;
        CheckRow row;
        std::string_view expected;
    };
    using enum CheckRow;
    // The number limits belong to the good side: 1500 MB, 1024 pixels and 1500 MHz pass, one less
    // fails. Texts are compared whole and with letter case, so "microsoft windows 2000" and
    // "Deutsch (Deutschland)" miss their rules. An empty text passes for Windows and language,
    // where a match is bad, but fails for colour depth, where a match is required. The refresh row
    // goes by the screen width, not by a rate, and the processor row by the same MHz as the speed
    // row, with texts of its own.
    const std::vector<Case> cases = {
        {"Windows 2000", [](JudgedFacts& f) { f.windowsText = "Microsoft Windows 2000"; }, windowsVersion,
         "Warscheinlich nicht kompatibel"},
        {"other Windows", [](JudgedFacts&) {}, windowsVersion, "Ja, Sollte Gehen;)"},
        {"Windows 2000 in other letters", [](JudgedFacts& f) { f.windowsText = "microsoft windows 2000"; },
         windowsVersion, "Ja, Sollte Gehen;)"},
        {"no Windows text", [](JudgedFacts& f) { f.windowsText = ""; }, windowsVersion, "Ja, Sollte Gehen;)"},
        {"exactly Deutsch", [](JudgedFacts& f) { f.languageText = "Deutsch"; }, language,
         "WSprache Ist Egal"},
        {"German with its country", [](JudgedFacts&) {}, language, "Gut!"},
        {"no language text", [](JudgedFacts& f) { f.languageText = ""; }, language, "Gut!"},
        {"1500 MB", [](JudgedFacts& f) { f.memoryMegabytes = 1500; }, memory, "Ja, Sollte Gehen;)"},
        {"1499 MB", [](JudgedFacts& f) { f.memoryMegabytes = 1499; }, memory,
         "Warscheinlich nicht kompatibel"},
        {"32 bits", [](JudgedFacts&) {}, colorDepth, "Gut!"},
        {"24 bits", [](JudgedFacts& f) { f.colorDepthText = "16M Farben (24-Bit Farbtiefe)"; }, colorDepth,
         "Bitte ändern, sonst sieht es nicht gut aus;)"},
        {"no colour text", [](JudgedFacts& f) { f.colorDepthText = ""; }, colorDepth,
         "Bitte ändern, sonst sieht es nicht gut aus;)"},
        {"1024 pixels wide", [](JudgedFacts& f) { f.screenWidth = 1024; }, resolution, "Ja, Gut;)"},
        {"1023 pixels wide", [](JudgedFacts& f) { f.screenWidth = 1023; }, resolution,
         "Bitte Ändern, zu Klein"},
        {"refresh row by 1024 pixels", [](JudgedFacts& f) { f.screenWidth = 1024; }, refreshRate,
         "Ja, Gut;)"},
        {"refresh row by 1023 pixels", [](JudgedFacts& f) { f.screenWidth = 1023; }, refreshRate,
         "Bitte Ändern, zu Klein"},
        {"1500 MHz", [](JudgedFacts& f) { f.wholeMhz = 1500; }, processorSpeed, "Sollte gehen"},
        {"1499 MHz", [](JudgedFacts& f) { f.wholeMhz = 1499; }, processorSpeed,
         "Zu schlecht, kann probleme geben"},
        {"processor row by 1500 MHz", [](JudgedFacts& f) { f.wholeMhz = 1500; }, processor, "Ja, Gut;)"},
        {"processor row by 1499 MHz", [](JudgedFacts& f) { f.wholeMhz = 1499; }, processor,
         "Bitte Ändern, zu Klein"},
        {"user name has no verdict", [](JudgedFacts&) {}, userName, "no verdict"},
        {"graphics card has no verdict", [](JudgedFacts&) {}, graphicsCard, "no verdict"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so one row's change does not reach the next.
        JudgedFacts facts = goodFacts();
        c.change(facts);
        EXPECT_EQ(verdictOf(judge(facts), c.row), c.expected);
    }
}

} // namespace
} // namespace velmora::compat
