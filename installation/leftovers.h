#pragma once
// What a run cut short (a kill, a power loss) leaves: the temporary file of a copy, a backup, a restore or
// an export. It is never a whole file, so the next installation or undo removes it before it begins.

#include "installation/install_report.h"

#include <vector>

namespace velmora::platform {
class FileSystem;
}

namespace velmora::install {

class GameFolder;

// Removes every temporary file in the folders the installation and the undo write to below the game
// folder; only a failure to remove one is told.
std::vector<InstallFailure> RemoveLeftovers(platform::FileSystem& fs, const GameFolder& gameFolder);

} // namespace velmora::install
