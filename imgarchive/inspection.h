#pragma once
// Reading an archive without changing it: its directory, and the rules it breaks. The directory is read
// a piece at a time, so archives of any number of records can be listed and checked.

#include "imgarchive/directory_image.h"
#include "imgarchive/file_system.h"
#include "imgarchive/reading_rules.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora::imgarchive {

// An archive open for reading, after recovery (which needs write access only when there is something to
// recover). Symbolic links are followed first.
struct Inspection {
    ArchiveFiles files;
    DirectoryShape shape;
    std::vector<std::string> notes;           // what recovery found that the player must be told
    std::optional<std::string> writesRefused; // why no run may change the archive now, if none may
};
Inspection openForInspection(FileSystem& fs, const std::filesystem::path& path);

// The breaches of the reading rules; memory grows only with the records that the game reads or that take
// space. Records past the end of the file are read too, so that the check can report them.
RulesReport checkInspected(Inspection& inspection);

// The whole directory in memory.
DirectoryImage inspectArchive(FileSystem& fs, const std::filesystem::path& path);

} // namespace velmora::imgarchive
