#pragma once
// Entry names as the game treats them: compared without letter case, skipped without a usable dot, and
// known by their stem and the first three characters of their extension.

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

// What the game knows an entry by: the stem before the first dot and at most three characters after it
// (`obj00001.txd.bak` and `obj00001.txd ` are both `obj00001.txd`). A prefix of the name; compare it
// without letter case. A name without a dot is its own key.
std::string_view gameKey(std::string_view name);

// Why `name` cannot be an entry the game reads under that very name, or nothing when it can: printable
// ASCII of at most 23 characters, none that Windows forbids in a file name, no space or dot at the end
// (Windows drops them when it opens the file), a dot at index 20 or earlier and at most three characters
// after it, so that the game reads the entry by exactly the name it is stored under.
std::optional<std::string> nameProblem(std::string_view name);

} // namespace velmora::imgarchive
