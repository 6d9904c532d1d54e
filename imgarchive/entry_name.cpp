#include "imgarchive/entry_name.h"

#include "imgarchive/record.h"

#include <algorithm>

namespace velmora::imgarchive {
namespace {

constexpr std::size_t lastDotIndex = 20;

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

bool isFreeSpace(std::string_view name) {
    return name == freeSpaceName;
}

std::optional<std::string> nameProblem(std::string_view name) {
    const std::string quoted = "„" + std::string(name) + "“";
    if (!std::ranges::all_of(name, [](char c) { return c >= 0x20 && c <= 0x7e; })) {
        return "Ungültiger Name " + quoted + ": nur druckbare ASCII-Zeichen sind erlaubt (keine Umlaute)";
    }
    if (name.size() > longestName) {
        return "Name zu lang: " + quoted + " hat " + std::to_string(name.size()) + " Zeichen, höchstens " +
               std::to_string(longestName) + " sind erlaubt";
    }
    if (name.find('.') == std::string_view::npos) {
        return "Name ohne Endung: " + quoted + " (das Spiel würde den Eintrag überspringen)";
    }
    if (gameSkips(name)) {
        return "Name " + quoted +
               ": der Punkt steht nach dem 21. Zeichen (das Spiel würde den Eintrag überspringen)";
    }
    return std::nullopt;
}

} // namespace velmora::imgarchive
