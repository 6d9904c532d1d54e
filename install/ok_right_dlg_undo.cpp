// "Deinstallieren": the question, the same archive check as "Installieren!", the file work, one run of the
// archive tool watched on `undoWatch`, and the end: the message, the dialog's own end state, the launcher.

#include "install/archive_script.h"
#include "install/ok_right_dlg.h"
#include "install/preflight.h"
#include "platform/application_folder.h"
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
           "früheren Inhalt zurück. Dateien, die du seit der Installation verändert hast, bleiben, wie sie "
           "sind.";
}

void TOKRightDlg::UndoBtnClick() {
    windowset::Services& services = windows_.services();
    ui::Dialogs& dialogs = application().dialogs();
    if (dialogs.confirm(UndoQuestion(gameFolder_), ui::ConfirmButtons::YesNo, ui::Answer::No) !=
        ui::Answer::Yes)
        return;
    if (const std::optional<Preflight> refused =
            ArchiveRefusal(services.fileSystem, gameFolder_ + "models\\gta3.img", undoCaption)) {
        dialogs.message(refused->message);
        return;
    }
    undoFiles_ = UndoCopiedFiles(services.fileSystem, gameFolder_);
    if (!undoFiles_.refusal.empty()) {
        dialogs.message(undoFiles_.refusal);
        return;
    }
    OKBtn.setEnabled(false);
    UndoBtn.setEnabled(false);
    Label5.setCaption(undoRunningCaption);
    Label5.setVisible(true);
    if (undoFiles_.archiveLines.empty()) {
        finishUndo({});
        return;
    }
    undoStep_.emplace(services.fileSystem, services.textEncoding, services.shell,
                      services.applicationFolder.path(), windows_.log());
    StepResult started = undoStep_->writeScript(gameFolder_, undoFiles_.archiveLines);
    if (started.ok)
        started = undoStep_->startTool(0);
    if (!started.ok) {
        finishUndo({{"SparkCS.exe", started.message}});
        return;
    }
    undoWaitTicks_ = 0;
    undoWatch.setEnabled(true);
}

void TOKRightDlg::undoWatchTimer() {
    if (undoStep_->toolRunning() && undoWaitTicks_ * undoWatch.interval() < toolWaitLimitMilliseconds) {
        ++undoWaitTicks_;
        return;
    }
    if (compacting_) {
        undoWatch.setEnabled(false);
        compacting_ = false;
        finishUndo({}, compactionNote());
        return;
    }
    const std::vector<InstallFailure> failures = undoStep_->failures({});
    const bool restored =
        failures.empty() && undoFiles_.failures.empty() && undoFiles_.changedByPlayer.empty();
    if (restored && NeedsCompaction(windows_.services().fileSystem, gameFolder_, undoFiles_) &&
        startCompaction())
        return;
    undoWatch.setEnabled(false);
    finishUndo(failures);
}

bool TOKRightDlg::startCompaction() {
    platform::FileSystem& fs = windows_.services().fileSystem;
    const std::string archive = gameFolder_ + "models\\gta3.img";
    bytesBeforeCompaction_ = fs.fileSize(archive).value_or(0);
    if (!undoStep_->startRebuild(archive).ok)
        return false;
    compacting_ = true;
    undoWaitTicks_ = 0;
    return true;
}

std::string TOKRightDlg::compactionNote() {
    const ToolRun run = undoStep_->toolRun();
    const std::optional<std::uint64_t> now =
        windows_.services().fileSystem.fileSize(gameFolder_ + "models\\gta3.img");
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
    const UndoEnd end =
        FinishUndo(windows_.services().fileSystem, gameFolder_, undoFiles_, toolFailures, compactionNote);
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
