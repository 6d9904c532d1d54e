/*
 * Sends the player on to one of two windows, the manual guide or the automatic installation. The
 * constructor lays out the controls and binds the handlers; showing the window raises the backup
 * reminder. Both buttons hide this window instead of closing it, and closing it brings the
 * launcher back.
 */
#include "install/ok_help_bottom_dlg.h"

#include "install/ok_right_dlg.h"
#include "ui/dialogs.h"
#include "ui/window_design.h"
#include "windowset/return_to_launcher.h"
#include "windowset/window_set.h"

namespace velmora::install {

TOKHelpBottomDlg::TOKHelpBottomDlg(windowset::WindowSet& windows)
    : ui::Window(windows.application(), instance)
    , windows_(windows) {
    ui::applyDesign(*this, {.caption = "FRAGE?",
                            .clientSize = {304, 202},
                            .placement = ui::Placement::Designed,
                            .font = ui::Font{}});
    Label1.setBounds({24, 16, 235, 104});
    Label1.setWordWrap(true);
    Label1.setCaption("Möchten Sie den Mod Manuell Installieren, Oder die Automatische version Ausführen");
    Label1.setFont({.face = "Comic Sans MS", .pixelHeight = 19});
    OKBtn.setBounds({54, 144, 75, 25});
    OKBtn.setCaption("Manuell");
    Button1.setBounds({176, 144, 75, 25});
    Button1.setCaption("Automatisch");

    onShow = [this] { FormShow(); };
    onClose = [this] { FormClose(); };
    OKBtn.onClick = [this] { OKBtnClick(); };
    Button1.onClick = [this] { Button1Click(); };
}

void TOKHelpBottomDlg::FormShow() {
    application().dialogs().message(backupReminder);
}

void TOKHelpBottomDlg::FormClose() {
    windows_.returnToLauncher().fadeLauncherIn();
}

void TOKHelpBottomDlg::OKBtnClick() {
    hide();
    windows_.manualGuide().show();
}

void TOKHelpBottomDlg::Button1Click() {
    TOKRightDlg& installation = windows_.reach<TOKRightDlg>();
    installation.show();
    // This timer reveals the component lists one after another. TOKRightDlg::FormShow enables it
    // as well, so the reveal does not hang on this line alone.
    installation.Timer1.setEnabled(true);
    hide();
}

} // namespace velmora::install
