// "Deinstallieren": the question, the same archive check as "Installieren!", the file work on the worker,
// the archive tool run to export the entries and then to put them back, watched on `undoWatch`, and the
// end: the message, the dialog's own end state, the launcher.

#include "install/ok_right_dlg.h"
#include "installation/archive_script.h"
#include "installation/preflight.h"
#include "platform/application_folder.h"
#include "platform/file_system.h"
#include "ui/diagnostic_log.h"
#include "ui/dialogs.h"
#include "windowset/return_to_launcher.h"
#include "windowset/window_set.h"

namespace velmora::install {

std::string UndoQuestion(const std::string& gameFolder) {
    return "Möchtest du Velmora aus " + gameFolder +
           " entfernen? Jede Datei des Spiels, die die Installation ersetzt hat, wird aus " +
           backupFolderName +
           " wiederhergestellt, jede Datei des Mods entfernt, und die Einträge in gta3.img bekommen ihren "
           "früheren Inhalt zurück. Dateien und Einträge, die du seit der Installation verändert hast, "
           "bleiben, wie sie sind.";
}

void TOKRightDlg::UndoBtnClick() {
    if (application().dialogs().confirm(UndoQuestion(gameFolder_.path()), ui::ConfirmButtons::YesNo,
                                        ui::Answer::No) != ui::Answer::Yes)
        return;
    // The check, the restores and the entries' export lines on the worker; the buttons wait meanwhile.
    OKBtn.setEnabled(false);
    UndoBtn.setEnabled(false);
    auto refused = std::make_shared<std::optional<Preflight>>();
    auto exports = std::make_shared<std::vector<std::string>>();
    worker_->run(
        [this, refused, exports] {
            platform::FileSystem& fs = windows_.services().fileSystem;
            *refused = ArchiveRefusal(fs, gameFolder_.archive(), ArchiveWork::undo);
            if (*refused)
                return;
            undoFiles_ = UndoCopiedFiles(fs, gameFolder_.path());
            // The archive says what each entry holds now; only then is it known which are the mod's to
            // put back.
            if (undoFiles_.refusal.empty())
                *exports = EntryCheckLines(fs, gameFolder_.path(), undoFiles_);
        },
        [this, refused, exports] { undoChecked(*refused, *exports); });
}

void TOKRightDlg::undoChecked(const std::optional<Preflight>& refused,
                              const std::vector<std::string>& exports) {
    windowset::Services& services = windows_.services();
    const std::string refusal = refused ? refused->message : undoFiles_.refusal;
    if (!refusal.empty()) {
        OKBtn.setEnabled(true);
        UndoBtn.setEnabled(true);
        application().dialogs().message(refusal);
        return;
    }
    Label5.setCaption(undoRunningCaption);
    Label5.setVisible(true);
    undoStep_.emplace(services.fileSystem, services.textEncoding, services.shell,
                      services.applicationFolder.path(), workLog_, ArchiveWork::undo);
    if (exports.empty()) {
        restoreArchive();
        return;
    }
    undoRun_ = UndoRun::checking;
    runUndoScript(exports, ScriptEnd::close);
}

void TOKRightDlg::runUndoScript(const std::vector<std::string>& lines, ScriptEnd end) {
    StepResult started = undoStep_->writeScript(gameFolder_.path(), lines, end);
    if (started.ok)
        started = undoStep_->startTool(0);
    if (!started.ok) {
        finishUndo({{"SparkCS.exe", started.message}});
        return;
    }
    undoWaitTicks_ = 0;
    undoWatch.setEnabled(true);
}

void TOKRightDlg::restoreArchive() {
    if (undoFiles_.archiveLines.empty()) {
        compactOrFinish();
        return;
    }
    undoRun_ = UndoRun::restoring;
    runUndoScript(undoFiles_.archiveLines, ScriptEnd::saveAndClose);
}

void TOKRightDlg::compactOrFinish() {
    // Also when the entries were put back by an undo whose rewriting was cut short: it is done again.
    if (undoFiles_.failures.empty() &&
        NeedsCompaction(windows_.services().fileSystem, gameFolder_.path(), undoFiles_) && startCompaction())
        return;
    finishUndo({});
}

void TOKRightDlg::undoWatchTimer() {
    if (undoStep_->toolRunning() && undoWaitTicks_ * undoWatch.interval() < toolWaitLimitMilliseconds) {
        ++undoWaitTicks_;
        return;
    }
    undoWatch.setEnabled(false);
    if (undoRun_ == UndoRun::compacting) {
        finishUndo({}, compactionNote());
        return;
    }
    if (const std::vector<InstallFailure> failures = undoStep_->failures({}); !failures.empty()) {
        finishUndo(failures);
        return;
    }
    if (undoRun_ == UndoRun::checking) {
        // The comparison reads every exported entry: on the worker.
        worker_->run([this] { UndoEntries(windows_.services().fileSystem, gameFolder_.path(), undoFiles_); },
                     [this] { restoreArchive(); });
        return;
    }
    compactOrFinish();
}

bool TOKRightDlg::startCompaction() {
    platform::FileSystem& fs = windows_.services().fileSystem;
    const std::string archive = gameFolder_.archive();
    bytesBeforeCompaction_ = fs.fileSize(archive).value_or(0);
    if (!undoStep_->startRebuild(archive).ok)
        return false;
    undoRun_ = UndoRun::compacting;
    undoWaitTicks_ = 0;
    undoWatch.setEnabled(true);
    return true;
}

std::string TOKRightDlg::compactionNote() {
    const ToolRun run = undoStep_->toolRun();
    const std::optional<std::uint64_t> now = windows_.services().fileSystem.fileSize(gameFolder_.archive());
    if (run.state == ToolState::ended && run.exitCode == 0 && now) {
        return " gta3.img wurde danach ohne die Lücken der früheren Installationen neu geschrieben: " +
               std::to_string(*now) + " statt " + std::to_string(bytesBeforeCompaction_) + " Bytes.";
    }
    return " gta3.img ließ sich danach nicht kompakt neu schreiben (SparkCS.exe -rebuild ist nicht "
           "erfolgreich "
           "beendet); das Archiv ist so vom Spiel lesbar, nur größer als nötig.";
}

void TOKRightDlg::finishUndo(const std::vector<InstallFailure>& toolFailures,
                             std::string_view compactionNote) {
    auto ended = std::make_shared<UndoEnd>();
    worker_->run(
        [this, ended, toolFailures, note = std::string(compactionNote)] {
            *ended = FinishUndo(windows_.services().fileSystem, gameFolder_.path(), undoFiles_, toolFailures,
                                note);
        },
        [this, ended] { undoEnded(*ended); });
}

void TOKRightDlg::undoEnded(const UndoEnd& end) {
    windows_.log().write("Deinstallation beendet: " + end.message);
    Label5.setCaption(end.complete ? undoneCaption : undoFailedCaption);
    // What is left can be undone by pressing again, in this run or a later one.
    UndoBtn.setEnabled(!end.complete &&
                       HasInstallationRecord(windows_.services().fileSystem, gameFolder_.path()));
    application().dialogs().message(end.message);
    windows_.returnToLauncher().fadeLauncherIn();
    setVisible(false);
    close();
}

} // namespace velmora::install
