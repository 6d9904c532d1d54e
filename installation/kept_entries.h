#pragma once
// The archive's originals: before the archive tool replaces an entry, the same script exports it to the
// backup folder (an empty file when the archive has no such entry), and the undo imports it back or
// removes the entry.

#include "platform/file_system.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora::install {

class GameFolder;
class InstallationRecord;

struct KeptEntries {
    platform::FileOutcome outcome;        // a failure: nothing may be imported
    std::vector<std::string> exportLines; // to run before the imports
};

// The entry an import line puts into the archive: its file's name.
std::string EntryNameOf(std::string_view importLine);

// Enters every entry of `importLines` in the record and gives an -export line for each whose original is
// not kept yet: only the first installation's originals count, as for the backed-up files. A kept file
// is whole or missing, and the exports run before the save, so a missing one means the archive still
// holds the original.
KeptEntries KeepArchiveOriginals(platform::FileSystem& fs, InstallationRecord& record,
                                 const GameFolder& gameFolder, const std::vector<std::string>& importLines);

} // namespace velmora::install
