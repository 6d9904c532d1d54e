#pragma once
// Entry names as the game treats them: compared without letter case, skipped without a usable dot.

#include <optional>
#include <string>
#include <string_view>

namespace velmora::imgarchive {

// Name of the records that cover sectors no entry uses any more. It has no dot, so the game skips it.
inline constexpr std::string_view freeSpaceName = "__free__";

// Inline: it runs for every character of every name while an index of 16,000 names is built.
constexpr char foldedChar(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
bool sameName(std::string_view a, std::string_view b);
std::string foldedName(std::string_view name);
// True when the game skips the record outright: no dot, or the dot past index 20.
bool gameSkips(std::string_view name);
bool isFreeSpace(std::string_view name);
// Why `name` cannot be an entry the game reads, or nothing when it can.
std::optional<std::string> nameProblem(std::string_view name);

} // namespace velmora::imgarchive
