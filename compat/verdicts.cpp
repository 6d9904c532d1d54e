/*
 * Judges a set of facts against a constant table. Each entry joins a row to a test and two texts,
 * and judge() walks the table from top to bottom, so the table fixes both which rows get a verdict
 * and their order. Two of the tests serve two rows each, so the rows of such a pair pass or fail
 * together.
 */
#include "compat/verdicts.h"

namespace velmora::compat {

namespace {

constexpr std::string_view shouldWork = "Ja, Sollte Gehen;)";
constexpr std::string_view probablyIncompatible = "Warscheinlich nicht kompatibel";
constexpr std::string_view good = "Gut!";
constexpr std::string_view yesGood = "Ja, Gut;)";
constexpr std::string_view tooSmall = "Bitte Ändern, zu Klein";
// The limits are inclusive: 1500 MB passes and 1499 does not.
constexpr std::uint64_t enoughMegabytes = 1500;
constexpr int enoughWidth = 1024;
constexpr std::int32_t enoughMhz = 1500;

// The texts are views of string literals, which last as long as the program, so a Verdict may
// outlive the facts it was made from.
struct VerdictRule {
    CheckRow row;
    bool (*holds)(const JudgedFacts&);
    std::string_view whenHolds;
    std::string_view otherwise;
};

// Here a match selects the unfavourable text; any other Windows text gets the favourable one.
bool isWindows2000(const JudgedFacts& facts) {
    return facts.windowsText == "Microsoft Windows 2000";
}
bool isGerman(const JudgedFacts& facts) {
    return facts.languageText == "Deutsch";
}
bool hasEnoughMemory(const JudgedFacts& facts) {
    return facts.memoryMegabytes >= enoughMegabytes;
}
// Compares the displayed wording itself, so rewording that text changes the verdict.
bool isTrueColor(const JudgedFacts& facts) {
    return facts.colorDepthText == "True Color (32-Bit Farbtiefe)";
}
bool isWideEnough(const JudgedFacts& facts) {
    return facts.screenWidth >= enoughWidth;
}
bool isFastEnough(const JudgedFacts& facts) {
    return facts.wholeMhz >= enoughMhz;
}

// The refresh-rate row is judged by the screen width, the processor row by the measured speed.
constexpr VerdictRule rules[] = {
    {CheckRow::windowsVersion, isWindows2000, probablyIncompatible, shouldWork},
    {CheckRow::language, isGerman, "WSprache Ist Egal", good},
    {CheckRow::memory, hasEnoughMemory, shouldWork, probablyIncompatible},
    {CheckRow::colorDepth, isTrueColor, good, "Bitte ändern, sonst sieht es nicht gut aus;)"},
    {CheckRow::resolution, isWideEnough, yesGood, tooSmall},
    {CheckRow::refreshRate, isWideEnough, yesGood, tooSmall},
    {CheckRow::processorSpeed, isFastEnough, "Sollte gehen", "Zu schlecht, kann probleme geben"},
    {CheckRow::processor, isFastEnough, yesGood, tooSmall},
};

} // namespace

std::vector<Verdict> judge(const JudgedFacts& facts) {
    std::vector<Verdict> verdicts;
    for (const VerdictRule& rule : rules) {
        verdicts.push_back({rule.row, rule.holds(facts) ? rule.whenHolds : rule.otherwise});
    }
    return verdicts;
}

} // namespace velmora::compat
