#pragma once
// The file work of "Deinstallieren": from the installation record, every copied file that still holds the
// bytes the installation wrote gets its original back (or goes, where it was new), the archive's entries
// get theirs through one script, and once nothing is left the created folders, the backups and the record
// go. A file the player changed since is left alone and named. Every step can be run again: a second undo
// after an interrupted one finds what is already done and finishes the rest.

#include "install/install_report.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::platform {
class FileSystem;
}

namespace velmora::install {

struct UndoFiles {
    std::string refusal;                      // German: nothing was changed (no record, or one not readable)
    std::vector<std::string> changedByPlayer; // relative paths, left as they are
    std::vector<InstallFailure> failures;     // restores and removals that did not happen
    std::vector<std::string> archiveLines;    // -import of each kept original, -delete of each added entry
    std::vector<std::string> createdFolders;  // relative, parents before children
    std::size_t restored = 0;                 // files given their original back
    std::size_t removed = 0;                  // files the installation added, removed
};

// Whether the game folder (ending in "\") holds an installation record.
bool HasInstallationRecord(platform::FileSystem& fs, std::string_view gameFolder);

UndoFiles UndoCopiedFiles(platform::FileSystem& fs, std::string_view gameFolder);

struct UndoEnd {
    bool complete = false; // the game folder is as before the first installation
    std::string message;   // German, for the player; "entfernt" only when complete
};

// After the archive script (its failures as the installation reads them; empty when it succeeded or did
// not need to run). Only when nothing is left do the created folders (those that are empty), the backups
// and the record go, the record last but one step: a second undo sees what is done by the hashes.
UndoEnd FinishUndo(platform::FileSystem& fs, std::string_view gameFolder, const UndoFiles& files,
                   const std::vector<InstallFailure>& toolFailures);

inline constexpr const char* undoCaption = "Deinstallieren";

} // namespace velmora::install
