#pragma once
// The file work of "Deinstallieren": from the installation record, every copied file that still holds the
// bytes the installation wrote gets its original back (or goes, where it was new); the archive's entries
// are exported first, and each that still holds the bytes the installation imported gets its original
// back through one script; then the created folders, the backups and the record go. A file or an entry
// the player changed since is theirs: it is left alone and named, and its original kept. Every step can
// be run again: a second undo after an interrupted one finds what is already done and finishes the rest.

#include "installation/install_report.h"
#include "installation/installation_record.h"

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

class GameFolder;
class WorkProgress;

// Something of the installation's that the player changed since: it stays as it is.
struct KeptChange {
    std::string shown;    // the file's full path, or the entry's name and "in gta3.img"
    std::string original; // the full path of its kept original; empty where the installation added it
};

struct UndoFiles {
    std::string refusal;                     // German: nothing was changed (no record, or one not readable)
    std::vector<KeptChange> changed;         // files and entries left as they are
    std::vector<InstallFailure> failures;    // restores and removals that did not happen
    std::vector<RecordedEntry> entries;      // to compare with the archive
    std::vector<std::string> archiveLines;   // -import of each kept original, -delete of each added entry
    std::vector<std::string> createdFolders; // relative, parents before children
    std::vector<std::string> usedBackups;    // full paths of the kept originals the undo has dealt with
    std::optional<std::uint64_t> archiveBytesBefore; // from the record
    std::uint64_t importedBytes = 0;
    std::uint64_t restoringBytes = 0; // what the archive lines import, in whole sectors
    std::size_t restored = 0;         // files given their original back
    std::size_t removed = 0;          // files the installation added, removed
};

bool HasInstallationRecord(platform::FileSystem& fs, const GameFolder& gameFolder);

// Removes what an undo or installation cut short left, then puts back the copied files. `progress`, where
// given, counts the bytes of the files read and can end the work after the file it is at (then a failure
// says so, and nothing may be removed on the strength of the result).
UndoFiles UndoCopiedFiles(platform::FileSystem& fs, const GameFolder& gameFolder,
                          WorkProgress* progress = nullptr);

// The script lines that export every recorded entry to the current entries' folder, made empty first
// (so that no export of an earlier run is taken for this one's). Empty when there are none or the folder
// cannot be prepared (then a failure is in `files`).
std::vector<std::string> EntryCheckLines(platform::FileSystem& fs, const GameFolder& gameFolder,
                                         UndoFiles& files);

// After the exports succeeded: compares each entry with the bytes the installation imported and its kept
// original, and fills the archive lines, the changed entries and the failures. `progress` as above.
void UndoEntries(platform::FileSystem& fs, const GameFolder& gameFolder, UndoFiles& files,
                 WorkProgress* progress = nullptr);

// Whether gta3.img, its entries put back, has grown by more than the first installation imported since
// before it (each import and each undo appends, and the old places stay as free space), and the drive
// has room for the rewritten copy: then the undo has the tool rewrite it compactly (-rebuild).
bool NeedsCompaction(platform::FileSystem& fs, const GameFolder& gameFolder, const UndoFiles& files);

struct UndoEnd {
    bool complete = false; // nothing of the installation's is left but what the player changed
    std::string message;   // German, for the player; "entfernt" only when complete
};

// After the archive's runs (their failures as the installation reads them; empty when they succeeded or
// did not need to run). Only when nothing failed do the backups the undo dealt with go (the originals of
// what the player changed stay), then the record, then the created folders that are empty; a file in the
// backup folder the record does not name is named and kept.
// `compactionNote`, German, ends the message of a complete undo: how the rewriting of gta3.img went.
UndoEnd FinishUndo(platform::FileSystem& fs, const GameFolder& gameFolder, const UndoFiles& files,
                   const std::vector<InstallFailure>& toolFailures, std::string_view compactionNote = {});

inline constexpr const char* undoCaption = "Deinstallieren";

} // namespace velmora::install
