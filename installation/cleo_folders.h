#pragma once
// The folders the game's script loader reads, created before the installation copies into them.

#include "installation/archive_step.h"

namespace velmora::platform {
class FileSystem;
}

namespace velmora::install {

class GameFolder;
class InstallationRecord;

// Creates <game folder>cleo and <game folder>cleo\text where they are missing, each entered in the record
// first. On a failure the message names the folder and the system's reason, and nothing after it is tried.
StepResult CreateCleoFolders(platform::FileSystem& fs, const GameFolder& gameFolder,
                             InstallationRecord& record);

} // namespace velmora::install
