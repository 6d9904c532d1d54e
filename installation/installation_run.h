#pragma once
// The installation's file work as the dialog's worker does it, in two pieces: the start after
// "Installieren!" (the checks, the record, the script loader's folders) and the run (copies, backups,
// the archive's originals and the script). Both only report; what the player is told is the dialog's.

#include "installation/archive_step.h"
#include "installation/checking.h"
#include "installation/installation_record.h"
#include "installation/kept_entries.h"
#include "installation/preflight.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora::platform {
class FileSystem;
}

namespace velmora::install {

class WorkProgress;
class WorkLog;

// The checks before anything is written, then the record opened (`record` is set) and the folders made.
// Not ok: the message says why, and only a failed folder may have left anything behind.
Preflight BeginInstallation(platform::FileSystem& fs, const InstallSelection& selection,
                            std::optional<InstallationRecord>& record);

struct InstallationRun {
    CheckingResult result;
    KeptEntries kept;
    std::vector<std::string> scriptLines; // the exports, then the imports
    // The writing of script.txt; nothing when the originals could not be kept, so no script may run.
    std::optional<StepResult> script;
};

// The engine's copies under the record, the archive's originals entered and the script written.
InstallationRun RunInstallation(platform::FileSystem& fs, const InstallSelection& selection,
                                InstallationRecord& record, ArchiveStep& archiveStep, WorkProgress& progress,
                                std::uint64_t bytesToWrite, WorkLog& log);

} // namespace velmora::install
