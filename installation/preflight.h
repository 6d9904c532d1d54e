#pragma once
// What "Installieren!" checks before anything is written: each refusal with its own message, and whether
// the chosen folder is the problem (then the player chooses another one).

#include "installation/checking.h"
#include "installation/completion.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::platform {
class FileSystem;
}

namespace velmora::install {

struct Preflight {
    bool ok = true;
    bool folderProblem = false; // another game folder may do: the folder choice is given back
    std::string message;        // German, when not ok
    // When ok: about what the copies and backups will write, for the progress.
    std::uint64_t bytesToWrite = 0;
};

// In this order: the archive models\gta3.img and the folder data\ are there, the paths can stand in the
// script, the archive is neither read-only nor in use, no game file the copies replace is read-only, and
// the drive has room.
Preflight CheckBeforeInstalling(platform::FileSystem& fs, const InstallSelection& selection);

// Why the archive cannot be changed now for `work` (read-only, in use by the game, not writable), ending in
// what to do and to click the work's button again; nothing when it can.
std::optional<Preflight> ArchiveRefusal(platform::FileSystem& fs, const std::string& archive,
                                        ArchiveWork work);

} // namespace velmora::install
