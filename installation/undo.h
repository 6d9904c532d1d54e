#pragma once
// The file work of "Deinstallieren": from the installation record, every copied file that still holds the
// bytes the installation wrote gets its original back (or goes, where it was new), the archive's entries
// get theirs through one script, and once nothing is left the created folders, the backups and the record
// go. A file the player changed since is left alone and named. Every step can be run again: a second undo
// after an interrupted one finds what is already done and finishes the rest.

#include "installation/install_report.h"

#include <cstddef>
#include <cstdint>
#include <optional>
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
    std::optional<std::uint64_t> archiveBytesBefore; // from the record
    std::uint64_t importedBytes = 0;
    std::size_t restored = 0; // files given their original back
    std::size_t removed = 0;  // files the installation added, removed
};

// Whether the game folder (ending in "\") holds an installation record.
bool HasInstallationRecord(platform::FileSystem& fs, std::string_view gameFolder);

UndoFiles UndoCopiedFiles(platform::FileSystem& fs, std::string_view gameFolder);

// Whether gta3.img, its entries put back, has grown by more than the first installation imported since
// before it (each import and each undo appends, and the old places stay as free space), and the drive
// has room for the rewritten copy: then the undo has the tool rewrite it compactly (-rebuild).
bool NeedsCompaction(platform::FileSystem& fs, std::string_view gameFolder, const UndoFiles& files);

struct UndoEnd {
    bool complete = false; // the game folder is as before the first installation
    std::string message;   // German, for the player; "entfernt" only when complete
};

// After the archive script (its failures as the installation reads them; empty when it succeeded or did
// not need to run). Only when nothing is left do the created folders (those that are empty), the backups
// and the record go, the record last but one step: a second undo sees what is done by the hashes.
// `compactionNote`, German, ends the message of a complete undo: how the rewriting of gta3.img went.
UndoEnd FinishUndo(platform::FileSystem& fs, std::string_view gameFolder, const UndoFiles& files,
                   const std::vector<InstallFailure>& toolFailures, std::string_view compactionNote = {});

inline constexpr const char* undoCaption = "Deinstallieren";

} // namespace velmora::install
