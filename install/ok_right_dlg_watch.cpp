// The game start after the installation and the one look, nine seconds later, whether the game runs.

#include "install/game_start.h"
#include "install/ok_right_dlg.h"
#include "install/process_running.h"
#include "platform/shell.h"
#include "ui/dialogs.h"
#include "windowset/help_dialog.h"
#include "windowset/return_to_launcher.h"
#include "windowset/window_set.h"

namespace velmora::install {

namespace {

constexpr int checkedAt = 10;

} // namespace

void TOKRightDlg::startGame() {
    application().dialogs().message(minimisedMessage);
    const GameStart started = StartGame(windows_.services().shell, gameFolder_, 0);
    hide();
    scroller.setEnabled(false);
    if (!started.ok) {
        // Nothing to wait for: the player learns why and is offered help at once.
        application().dialogs().message(started.message);
        askForHelp();
        return;
    }
    SAcontroller.setEnabled(true);
}

void TOKRightDlg::SAcontrollerTimer() {
    SpinEdit2.setValue(SpinEdit2.value() - 1);
    if (SpinEdit2.value() < checkedAt)
        SAcontroller.setEnabled(false);
}

void TOKRightDlg::SpinEdit2Change() {
    if (SpinEdit2.value() != checkedAt)
        return;
    if (ProcessRunning(windows_.services().processes, "gta_sa.exe"))
        return;
    askForHelp();
}

void TOKRightDlg::askForHelp() {
    SAcontroller.setEnabled(false);
    ui::Dialogs& dialogs = application().dialogs();
    if (dialogs.confirm(helpQuestion, ui::ConfirmButtons::YesNo, ui::Answer::Yes) == ui::Answer::Yes) {
        windows_.helpDialog().showHelp();
        return;
    }
    dialogs.message(mainMenuMessage);
    windows_.returnToLauncher().fadeLauncherIn();
    setVisible(false);
    close();
}

} // namespace velmora::install
