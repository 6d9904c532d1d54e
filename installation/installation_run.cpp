/*
 * Does the file work in two calls that share one record: the first checks, opens the record and
 * makes folders, the second copies and prepares the archive script. The second needs the record
 * the first has set. Its failures do not end it early but travel back inside the returned run.
 */
#include "installation/installation_run.h"

#include "installation/cleo_folders.h"
#include "installation/work_progress.h"

namespace velmora::install {

Preflight BeginInstallation(platform::FileSystem& fs, const InstallSelection& selection,
                            std::optional<InstallationRecord>& record) {
    Preflight checked = CheckBeforeInstalling(fs, selection);
    if (!checked.ok)
        return checked;
    // Replaces a record held from an earlier attempt, so every start reads the file on the disk
    // anew.
    record.emplace(fs, selection.gameFolder);
    if (!record->opened().ok) {
        return {.ok = false,
                .folderProblem = false,
                .message = "Die Installation wurde nicht begonnen: " + record->opened().reason +
                           ". Bitte prüfe, ob du diese Datei lesen darfst."};
    }
    if (const StepResult folders = CreateCleoFolders(fs, selection.gameFolder, *record); !folders.ok)
        return {.ok = false, .folderProblem = false, .message = folders.message};
    return checked;
}

InstallationRun RunInstallation(platform::FileSystem& fs, const InstallSelection& selection,
                                InstallationRecord& record, ArchiveStep& archiveStep, WorkProgress& progress,
                                std::uint64_t bytesToWrite, WorkLog& log) {
    progress.begin(bytesToWrite);
    InstallationRun run;
    run.result = Checking(fs, selection, &record, &progress, &log);
    run.kept = KeepArchiveOriginals(fs, record, selection.gameFolder, run.result.importLines);
    // Exports go first: an import ahead of them would overwrite the entry before its original is
    // saved.
    run.scriptLines = run.kept.exportLines;
    run.scriptLines.insert(run.scriptLines.end(), run.result.importLines.begin(),
                           run.result.importLines.end());
    if (run.kept.outcome.ok)
        run.script = archiveStep.writeScript(selection.gameFolder, run.scriptLines);
    return run;
}

} // namespace velmora::install
