#pragma once
// The rules the game's reader needs an archive to obey, checked on a directory.

#include "imgarchive/directory_image.h"
#include "imgarchive/name_index.h"

#include <string>
#include <vector>

namespace velmora::imgarchive {

// Every breach, one readable sentence each, grouped by rule: duplicate names,
// records of a chain that do not follow each other, overlaps with other records or the directory, data
// past the end of the file or at 4 GiB and beyond. Empty when the game reads every entry correctly.
//
// A record counts as read by the game unless its name has no dot or the dot stands past index 20; names
// the game may still skip for their extension are held to the chain rule too, which can only be stricter.
std::vector<std::string> findBreaches(const DirectoryImage& image);

// The breaches, and the index of names the check builds on the way, which an archive keeps.
struct RulesCheck {
    std::vector<std::string> breaches;
    NameIndex names;
};
RulesCheck checkReadingRules(const DirectoryImage& image);

} // namespace velmora::imgarchive
