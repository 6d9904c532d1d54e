// "Deinstallieren": the question, the same archive check as "Installieren!", the file work, one run of the
// archive tool watched on `undoWatch`, and the end: the message, the dialog's own end state, the launcher.

#include "install/archive_script.h"
#include "install/ok_right_dlg.h"
#include "install/preflight.h"
#include "platform/application_folder.h"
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
                      services.applicationFolder.path());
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
    undoWatch.setEnabled(false);
    finishUndo(undoStep_->failures({}));
}

void TOKRightDlg::finishUndo(const std::vector<InstallFailure>& toolFailures) {
    const UndoEnd end = FinishUndo(windows_.services().fileSystem, gameFolder_, undoFiles_, toolFailures);
    Label5.setCaption(end.complete ? undoneCaption : undoFailedCaption);
    // What is left can be undone by pressing again, in this run or a later one.
    UndoBtn.setEnabled(!end.complete && HasInstallationRecord(windows_.services().fileSystem, gameFolder_));
    application().dialogs().message(end.message);
    windows_.returnToLauncher().fadeLauncherIn();
    setVisible(false);
    close();
}

} // namespace velmora::install
