/*
 * Shows the terms of use and lets the player agree, refuse or leave. The constructor lays out the
 * controls and connects the handlers, and FormCreate() checks the administrator rights before the
 * window is shown. Each check box handler clears the other two boxes, so they work as one choice.
 * OK leads on to the launcher and the intro.
 */
#include "app/ok_help_right_dlg.h"

#include "app/is_administrator.h"
#include "ui/control_design.h"
#include "ui/dialogs.h"
#include "windowset/intro_start.h"
#include "windowset/window_set.h"

namespace velmora::app {

const std::vector<std::string>& termsOfUse() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> lines{
        "Also, Ich versuche Mich Recht Kurz Zu Fassen:",
        "",
        "1. Der Mod, der name Velmora etc.",
        "",
        "sind eigentum der Modmacher:",
        "Tamo Sterngrund und Lenja Funkenfeld,",
        "Das Verändern des mods ist nur gestattet, ",
        "wenn man es nicht veröffentlicht ",
        "(Also für eigenen gebrauch gestattet),",
        "jegliche missachtung wird gestraft",
        "",
        "2.Wir, Das Team Von Velmora™",
        "Übernehmen keinerlei haftung für ",
        "schäden jeglicher art!",
        "",
        "3. Die Einzelnen Teile Des Mods Dürfen ",
        "Ohne einwilligung nicht für andere",
        "mods benutzt werden,verstöße werden ",
        "bestraft.",
        "",
        "4. Das War alles.",
    };
    return lines;
}

TOKHelpRightDlg::TOKHelpRightDlg(windowset::WindowSet& windows)
    : TOKRightDlg2(windows.application(), instance)
    , windows_(windows) {
    setCaption("Anfang...");
    setClientSize({486, 178});
    setCursor(ui::Cursor::Hand);

    Label1.setBounds({8, 8, 273, 25});
    Label1.setCaption("Die Nutzungsbedingungen");
    Label1.setFont({.face = "Tahoma", .pixelHeight = 21, .bold = true});
    Label1.setCursor(ui::Cursor::Hand);

    // The memo ends at 39 + 121 = 160, level with the foot of Button1 at 135 + 25.
    Memo1.setBounds({8, 39, 273, 121});
    Memo1.setScrollBars(ui::ScrollBars::Both);
    Memo1.setLines(termsOfUse());
    Memo1.setCursor(ui::Cursor::Hand);

    ui::applyDesign<ui::CheckBox>({
        {.control = CheckBox1,
         .place = {301, 8, 183, 31},
         .caption = "Habe Es gelesen Und bin einverstanden",
         .wordWrap = true,
         .cursor = ui::Cursor::Hand},
        {.control = CheckBox2,
         .place = {301, 41, 183, 24},
         .caption = "Ich habe es nicht gelesen Und bin trotzdem Einverstanden",
         .wordWrap = true,
         .cursor = ui::Cursor::Hand},
        {.control = CheckBox3,
         .place = {301, 71, 170, 17},
         .caption = "Ich Bin Nicht Einverstanden!",
         .wordWrap = false,
         .cursor = ui::Cursor::Hand},
    });

    OKBtn.setBounds({301, 104, 75, 25});
    // OK starts disabled; a click on CheckBox1 or CheckBox2 enables it.
    OKBtn.setEnabled(false);
    // The base dialog's Cancel button is hidden, and Button1 below takes over leaving the program.
    CancelBtn.setVisible(false);
    Button1.setBounds({301, 135, 75, 25});
    Button1.setCaption("Verlassen");

    // Only connected here: the check runs during creation, after WindowSet::make() has registered
    // this window.
    onCreate = [this] { FormCreate(); };
    CheckBox1.onClick = [this] { CheckBox1Click(); };
    CheckBox2.onClick = [this] { CheckBox2Click(); };
    CheckBox3.onClick = [this] { CheckBox3Click(); };
    OKBtn.onClick = [this] { OKBtnClick(); };
    Button1.onClick = [this] { Button1Click(); };
}

void TOKHelpRightDlg::FormCreate() {
    if (IsAdministrator(windows_.services().tokens)) {
        Label1.setCaption("Die Nutzungsbedingungen.");
        return;
    }
    application().dialogs().message(rightsMessage);
    // Terminating during creation makes WindowSet skip the windows still to come, and start() then
    // returns false, so no window is shown.
    application().terminate();
}

void TOKHelpRightDlg::CheckBox1Click() {
    CheckBox2.setChecked(false);
    CheckBox3.setChecked(false);
    OKBtn.setEnabled(true);
}

void TOKHelpRightDlg::CheckBox2Click() {
    OKBtn.setEnabled(true);
    CheckBox1.setChecked(false);
    CheckBox3.setChecked(false);
}

void TOKHelpRightDlg::CheckBox3Click() {
    CheckBox2.setChecked(false);
    CheckBox1.setChecked(false);
    // Yes closes the window, and Retry takes the tick away so the player can choose again. The
    // other two answers change nothing.
    switch (application().dialogs().confirm(refusalQuestion, ui::ConfirmButtons::YesRetry, ui::Answer::Yes)) {
    case ui::Answer::Yes:
        close();
        break;
    case ui::Answer::Retry:
        CheckBox3.setChecked(false);
        break;
    case ui::Answer::No:
    case ui::Answer::Closed:
        break;
    }
}

void TOKHelpRightDlg::OKBtnClick() {
    // The launcher is shown before this window goes, so the program has a window on screen
    // throughout. This one is only hidden, as WindowSet still holds it as the main window. The
    // intro starts last, with the launcher already up.
    windows_.launcher().show();
    hide();
    windows_.introStart().startIntro();
}

void TOKHelpRightDlg::Button1Click() {
    application().terminate();
}

} // namespace velmora::app
