#pragma once
// Whether the game folder's drive has room for the installation before anything is written: the copies,
// the backups and what the archive grows by, with a margin.

#include "installation/checking.h"
#include "installation/space_units.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora::platform {
class FileSystem;
}

namespace velmora::install {

struct SpaceNeed {
    std::uint64_t copies = 0;        // the package's files, each whole beside the file it replaces
    std::uint64_t backups = 0;       // the game's files and the archive's entries saved for the first time
    std::uint64_t archiveGrowth = 0; // each import in whole sectors, and its directory record
    std::uint64_t margin = 0;
    // The game's files the copies would replace, which must be writable.
    std::vector<std::string> replacedFiles;

    std::uint64_t total() const { return copies + backups + archiveGrowth + margin; }
};

// What the engine would write for `selection`, found by running it over the file system without
// letting it change anything.
SpaceNeed NeededSpace(platform::FileSystem& fs, const InstallSelection& selection);

// The German refusal when the drive has less free space than `need`; nothing when it has enough or the
// system does not say how much it has (then the copies report a full disk themselves).
std::optional<std::string> SpaceRefusal(platform::FileSystem& fs, const InstallSelection& selection,
                                        const SpaceNeed& need);

} // namespace velmora::install
