// "Deinstallieren": the question, the same archive check as "Installieren!", the file work on the worker,
// the archive tool run to export the entries and then to put them back, watched on `undoWatch`, and the
// end: the message, the dialog's own end state, the launcher. From the click to the end the caption says
// which part of the work runs and how far it is.

#include "install/ok_right_dlg.h"
#include "installation/archive_script.h"
#include "installation/preflight.h"
#include "installation/undo_progress.h"
#include "platform/application_folder.h"
#include "platform/file_system.h"
#include "ui/diagnostic_log.h"
#include "ui/dialogs.h"
#include "windowset/return_to_launcher.h"
#include "windowset/window_set.h"

namespace velmora::install {

std::string UndoQuestion(const GameFolder& gameFolder) {
    return "Möchtest du Velmora aus " + gameFolder.path() +
           " entfernen? Jede Datei des Spiels, die die Installation ersetzt hat, wird aus " +
           backupFolderName +
           " wiederhergestellt, jede Datei des Mods entfernt, und die Einträge in gta3.img bekommen ihren "
           "früheren Inhalt zurück. Dateien und Einträge, die du seit der Installation verändert hast, "
           "bleiben, wie sie sind.";
}

void TOKRightDlg::UndoBtnClick() {
    if (application().dialogs().confirm(UndoQuestion(gameFolder_), ui::ConfirmButtons::YesNo,
                                        ui::Answer::No) != ui::Answer::Yes)
        return;
    // The check, the restores and the entries' export lines on the worker; the buttons wait meanwhile.
    OKBtn.setEnabled(false);
    UndoBtn.setEnabled(false);
    auto refused = std::make_shared<std::optional<Preflight>>();
    auto exports = std::make_shared<std::vector<std::string>>();
    undoRun_ = UndoRun::files;
    progress_.begin(0);
    undoShow.setEnabled(true);
    worker_->run(
        [this, refused, exports] {
            platform::FileSystem& fs = windows_.services().fileSystem;
            *refused = ArchiveRefusal(fs, gameFolder_.archive(), ArchiveWork::undo);
            if (*refused)
                return;
            undoFiles_ = UndoCopiedFiles(fs, gameFolder_, &progress_);
            // The archive says what each entry holds now; only then is it known which are the mod's to
            // put back.
            if (undoFiles_.refusal.empty())
                *exports = EntryCheckLines(fs, gameFolder_, undoFiles_);
        },
        [this, refused, exports] { undoChecked(*refused, *exports); });
}

void TOKRightDlg::undoChecked(const std::optional<Preflight>& refused,
                              const std::vector<std::string>& exports) {
    windowset::Services& services = windows_.services();
    const std::string refusal = refused ? refused->message : undoFiles_.refusal;
    if (!refusal.empty()) {
        undoShow.setEnabled(false);
        Label5.setVisible(false);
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
    StepResult started = undoStep_->writeScript(gameFolder_, lines, end);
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
    bytesBeforeRestoring_ = windows_.services().fileSystem.fileSize(gameFolder_.archive()).value_or(0);
    runUndoScript(undoFiles_.archiveLines, ScriptEnd::saveAndClose);
}

void TOKRightDlg::compactOrFinish() {
    // Also when the entries were put back by an undo whose rewriting was cut short: it is done again.
    if (undoFiles_.failures.empty() &&
        NeedsCompaction(windows_.services().fileSystem, gameFolder_, undoFiles_) && startCompaction())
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
        undoRun_ = UndoRun::comparing;
        progress_.begin(0);
        worker_->run(
            [this] { UndoEntries(windows_.services().fileSystem, gameFolder_, undoFiles_, &progress_); },
            [this] { restoreArchive(); });
        return;
    }
    compactOrFinish();
}

bool TOKRightDlg::startCompaction() {
    bytesBeforeCompaction_ = windows_.services().fileSystem.fileSize(gameFolder_.archive()).value_or(0);
    if (!undoStep_->startRebuild(gameFolder_).ok)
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
    undoRun_ = UndoRun::finishing;
    worker_->run(
        [this, ended, toolFailures, note = std::string(compactionNote)] {
            *ended = FinishUndo(windows_.services().fileSystem, gameFolder_, undoFiles_, toolFailures, note);
        },
        [this, ended] { undoEnded(*ended); });
}

namespace {

// The worker's share, once it has said how much there is to do.
std::optional<int> workShare(const WorkProgress& progress) {
    const WorkProgress::Now now = progress.now();
    if (now.totalBytes == 0)
        return std::nullopt;
    return now.percent();
}

std::optional<int> half(std::optional<int> percent, int from) {
    if (!percent)
        return std::nullopt;
    return from + *percent / 2;
}

} // namespace

// The part of the undo under way and how far it is; the designed caption alone where there is no measure.
// The lists stay where they are during an undo, so the caption keeps its left edge and takes the room up
// to the dialog's right margin. Only file sizes are looked at here; the reading is the worker's.
void TOKRightDlg::showUndoProgress() {
    platform::FileSystem& fs = windows_.services().fileSystem;
    std::optional<int> percent;
    std::string part;
    switch (undoRun_) {
    case UndoRun::files:
        part = "Dateien";
        percent = workShare(progress_);
        break;
    case UndoRun::checking:
        part = "Einträge";
        percent = half(ExportedPercent(fs, gameFolder_, undoFiles_.entries), 0);
        break;
    case UndoRun::comparing:
        part = "Einträge";
        percent = half(workShare(progress_), 50);
        break;
    case UndoRun::restoring:
        part = "gta3.img";
        percent = RestoredPercent(fs, gameFolder_, bytesBeforeRestoring_, undoFiles_.restoringBytes);
        break;
    case UndoRun::compacting:
        part = "gta3.img kompakt";
        percent = RewrittenPercent(fs, gameFolder_, undoFiles_.archiveBytesBefore.value_or(0));
        break;
    case UndoRun::finishing:
        break;
    }
    Label5.setVisible(true);
    if (!percent) {
        Label5.setCaption(undoRunningCaption);
        return;
    }
    constexpr int margin = 8;
    Label5.setBounds(
        {Label5.left(), Label5.top(), clientSize().width - margin - Label5.left(), Label5.height()});
    Label5.setCaption(std::string(undoRunningCaption) + " " + part + " " + std::to_string(*percent) + " %");
}

void TOKRightDlg::undoEnded(const UndoEnd& end) {
    undoShow.setEnabled(false);
    windows_.log().write("Deinstallation beendet: " + end.message);
    Label5.setCaption(end.complete ? undoneCaption : undoFailedCaption);
    // What is left can be undone by pressing again, in this run or a later one.
    UndoBtn.setEnabled(!end.complete && HasInstallationRecord(windows_.services().fileSystem, gameFolder_));
    application().dialogs().message(end.message);
    windows_.returnToLauncher().fadeLauncherIn();
    setVisible(false);
    close();
}

} // namespace velmora::install
