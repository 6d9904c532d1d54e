#pragma once
// What a run cut short (a kill, a power loss) leaves: the temporary file of a copy, a backup, a restore or
// an export. It is never a whole file, so the next installation or undo removes it before it begins.

#include "installation/install_report.h"

#include <string_view>
#include <vector>

namespace velmora::platform {
class FileSystem;
}

namespace velmora::install {

// Removes every temporary file in the folders the installation and the undo write to below the game
// folder (ending in "\"); only a failure to remove one is told.
std::vector<InstallFailure> RemoveLeftovers(platform::FileSystem& fs, std::string_view gameFolder);

} // namespace velmora::install
