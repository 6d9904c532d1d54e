/*
 * Compares names without letter case and tells which ones the game would skip or cut short.
 * nameProblem runs these tests together with the rules for file names and returns the first reason
 * it meets as a message, or nothing. It looks at the name alone, not at whether an archive already
 * has it.
 */
#include "imgarchive/entry_name.h"

#include "imgarchive/record.h"
#include "imgarchive/shown_text.h"

#include <algorithm>

namespace velmora::imgarchive {
namespace {

// Counted from 0: the dot may be the 21st character at the latest.
constexpr std::size_t lastDotIndex = 20;
constexpr std::size_t extensionLetters = 3;
constexpr std::string_view forbiddenOnWindows = "<>:\"/\\|?*";

} // namespace

bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return foldedChar(x) == foldedChar(y); });
}

std::string foldedName(std::string_view name) {
    std::string result(name);
    std::ranges::transform(result, result.begin(), foldedChar);
    return result;
}

bool gameSkips(std::string_view name) {
    const auto dot = name.find('.');
    return dot == std::string_view::npos || dot > lastDotIndex;
}

// Compared exactly, unlike in sameName: `__FREE__` is not free space.
bool isFreeSpace(std::string_view name) {
    return name == freeSpaceName;
}

// In `a.txdx` the dot is at 1, so 1 + 1 + 3 = 5 characters remain: `a.txd`. The minimum covers
// shorter extensions such as `a.t`.
std::string_view gameKey(std::string_view name) {
    const auto dot = name.find('.');
    return dot == std::string_view::npos ? name
                                         : name.substr(0, std::min(name.size(), dot + 1 + extensionLetters));
}

std::optional<std::string> nameProblem(std::string_view name) {
    const auto quoted = [&] { return "„" + shownGivenName(name) + "“"; };
    // Where char is signed, bytes above 0x7f are negative and fail the lower bound; where it is
    // unsigned they fail the upper one.
    if (!std::ranges::all_of(name, [](char c) { return c >= 0x20 && c <= 0x7e; })) {
        return "Ungültiger Name " + quoted() + ": nur druckbare ASCII-Zeichen sind erlaubt (keine Umlaute)";
    }
    if (name.size() > longestName) {
        return "Name zu lang: " + quoted() + " hat " + std::to_string(name.size()) + " Zeichen, höchstens " +
               std::to_string(longestName) + " sind erlaubt";
    }
    if (name.find_first_of(forbiddenOnWindows) != std::string_view::npos) {
        return "Ungültiger Name " + quoted() + ": die Zeichen " + std::string(forbiddenOnWindows) +
               " sind in Dateinamen unter Windows nicht erlaubt";
    }
    // back() needs at least one character. An empty name passes here and is turned away below for
    // having no dot.
    if (!name.empty() && (name.back() == ' ' || name.back() == '.')) {
        return "Name " + quoted() +
               " endet mit einem Leerzeichen oder Punkt: Windows lässt beides beim Öffnen der Datei weg, "
               "Name und Datei wären verschieden";
    }
    if (name.find('.') == std::string_view::npos) {
        return "Name ohne Endung: " + quoted() + " (das Spiel würde den Eintrag überspringen)";
    }
    if (gameSkips(name)) {
        return "Name " + quoted() +
               ": der Punkt steht nach dem 21. Zeichen (das Spiel würde den Eintrag überspringen)";
    }
    if (const std::string_view key = gameKey(name); key.size() != name.size()) {
        return "Name " + quoted() + ": das Spiel liest ihn als „" + std::string(key) +
               "“ (es zählen nur die ersten drei Zeichen nach dem ersten Punkt); bitte die Datei umbenennen";
    }
    return std::nullopt;
}

} // namespace velmora::imgarchive
