#pragma once
// Rewrites an archive compactly through replacement files beside it and an atomic rename.

#include "imgarchive/file_system.h"

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::imgarchive {

struct RebuildResult {
    std::size_t entries = 0;
    // What the rebuild left out and why: free space, and second records of a name the game never reads.
    std::vector<std::string> leftOut;
    // What recovery found before that the player must be told: a journal set aside, say.
    std::vector<std::string> notes;
};

// Keeps every entry the game reads, in directory order, each right after the previous one; leaves out
// free-space records and records the game takes for an earlier one. Refuses an archive whose records
// reach past the end of the file (records of size 0 hold nothing and are kept wherever they pointed).
// Symbolic links are followed: the real files are replaced, the links stay.
RebuildResult rebuildArchive(FileSystem& fs, const std::filesystem::path& path);

} // namespace velmora::imgarchive
