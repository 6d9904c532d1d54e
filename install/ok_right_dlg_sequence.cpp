// The installation sequence on the timers `scroller` and `controller`: the selection slides out, the bar
// rises, then the engine copies, the archive tool is started and the bar fills; the end waits for the
// tool.

#include "install/archive_script.h"
#include "install/checking.h"
#include "install/completion.h"
#include "install/install_log.h"
#include "install/kept_entries.h"
#include "install/ok_right_dlg.h"
#include "platform/application_folder.h"
#include "ui/dialogs.h"
#include "windowset/return_to_launcher.h"
#include "windowset/window_set.h"

#include <algorithm>

namespace velmora::install {

namespace {

constexpr int slideEnd = 610;
constexpr int cancelReturned = 706;

template <std::size_t n> std::array<bool, n> marks(const ui::CheckListBox& list) {
    std::array<bool, n> checked{};
    for (std::size_t index = 0; index < n; ++index)
        checked[index] = list.checked(static_cast<int>(index));
    return checked;
}

} // namespace

void TOKRightDlg::controllerTimer() {
    // Each group starts to fall once the one above it has moved far enough.
    if (Label1.top() > 33)
        HI = 1;
    if (CheckListBox1.top() > 127)
        HI = 2;
    if (CheckListBox2.top() > 186)
        HI = 3;
    if (CheckListBox4.top() > 269)
        HI = 4;
    if (Label1.top() > 49)
        Label3.setVisible(false);
    if (CheckListBox2.top() > 106)
        Label2.setVisible(false);
    if (CheckListBox4.top() > 186)
        Label4.setVisible(false);
}

void TOKRightDlg::scrollerTimer() {
    for (ui::CheckListBox* list : {&CheckListBox1, &CheckListBox2, &CheckListBox3, &CheckListBox4})
        list->setEnabled(false);
    for (ui::Control* path : std::initializer_list<ui::Control*>{&Edit1, &Button1, &Button7, &Label8})
        path->setVisible(false);
    if (check == 0)
        slideOut();
    if (Label1.top() == slideEnd)
        check = 1;
    if (check == 1)
        riseBar();
    if (CancelBtn.left() < cancelReturned) {
        Label1.setTop(slideEnd + 1);
        check = 2;
    }
    if (check == 2)
        progress();
    if (Bar1.position() == Bar1.maximum())
        complete();
}

void TOKRightDlg::slideOut() {
    Label1.setTop(Label1.top() + 1);
    if (HI > 0)
        CheckListBox1.setTop(CheckListBox1.top() + 1);
    if (HI > 1) {
        CheckListBox2.setTop(CheckListBox2.top() + 1);
        Label3.setVisible(false);
    }
    if (HI > 2) {
        CheckListBox4.setTop(CheckListBox4.top() + 1);
        Label2.setVisible(false);
    }
    if (HI > 3) {
        CheckListBox3.setTop(CheckListBox3.top() + 1);
        Label4.setVisible(false);
        OKBtn.setLeft(OKBtn.left() + 1);
        CancelBtn.setLeft(CancelBtn.left() + 1);
    }
}

void TOKRightDlg::riseBar() {
    Bar1.setBounds({0, Bar1.top() - 1, width(), Bar1.height()});
    CancelBtn.setLeft(CancelBtn.left() - 1);
}

void TOKRightDlg::progress() {
    Animate1.setVisible(true);
    Animate1.play(0, 22, 22);
    Bar1.setSmooth(true);
    Bar1.setState(ui::ProgressState::Normal);
    // A full bar stays full while the end waits for the archive tool.
    if (Bar1.position() < Bar1.maximum())
        Bar1.stepIt();
    scroller.setInterval(100);
    Label5.setVisible(true);
    if (!CheckBox1.checked()) {
        runArchiveStep();
        CheckBox1.setChecked(true);
    }
}

InstallSelection TOKRightDlg::selection() const {
    return {.map = CheckListBox1.checked(0),
            .models = marks<4>(CheckListBox2),
            .textures = marks<5>(CheckListBox4),
            .scripts = marks<8>(CheckListBox3),
            .mapFiles = ListBox1.items(),
            .applicationFolder = windows_.services().applicationFolder.path(),
            .gameFolder = gameFolder_};
}

void TOKRightDlg::runArchiveStep() {
    windowset::Services& services = windows_.services();
    ui::Dialogs& dialogs = application().dialogs();
    Memo2.addLine(OpenLine(gameFolder_));
    application().pause(50);
    const CheckingResult result = Checking(services.fileSystem, selection(), &*record_, &windows_.log());
    const KeptEntries kept =
        KeepArchiveOriginals(services.fileSystem, *record_, gameFolder_, result.importLines);
    std::vector<std::string> lines = kept.exportLines;
    lines.insert(lines.end(), result.importLines.begin(), result.importLines.end());
    for (const std::string& line : lines)
        Memo2.addLine(line);
    for (std::size_t index = 0; index < result.textures.size(); ++index)
        CheckListBox4.setChecked(static_cast<int>(index), result.textures[index]);
    report_ = result.report;
    application().pause(50);
    Memo2.addLine("-save");
    Memo2.addLine("-close");
    Memo1.setText(Memo2.text());
    if (!kept.outcome.ok) {
        dialogs.message("Die bisherigen Einträge von gta3.img ließen sich nicht in " + gameFolder_ +
                        keptEntriesFolder + " sichern (" + kept.outcome.reason +
                        "). Die Modelle und Texturen wurden deshalb nicht in gta3.img eingetragen.");
        return;
    }
    if (const StepResult written = archiveStep_.writeScript(gameFolder_, lines); !written.ok) {
        dialogs.message(written.message);
        return;
    }
    application().pause(100);
    if (const StepResult started = archiveStep_.startTool(0); !started.ok)
        dialogs.message(started.message);
}

void TOKRightDlg::complete() {
    // "Done" only once the tool has ended, or after the bound, when the message says it still works.
    if (archiveStep_.toolRunning() && toolWaitTicks_ * scroller.interval() < toolWaitLimitMilliseconds) {
        ++toolWaitTicks_;
        Label5.setCaption("Warte auf SparkCS.exe...");
        return;
    }
    scroller.setEnabled(false);
    Animate1.stop();
    const ArchiveStep::Completion completion = archiveStep_.complete(report_);
    LogInstallationEnd(windows_.log(), completion.message);
    Label5.setCaption(completion.ok ? "Installation Abgeschlossen" : "Installation mit Fehlern");
    ui::Dialogs& dialogs = application().dialogs();
    dialogs.message(completion.message);
    // After a failure the game may lack part of the mod: no offer to start it, the way "Nein" goes.
    if (completion.ok &&
        dialogs.confirm(startQuestion, ui::ConfirmButtons::YesNo, ui::Answer::Yes) == ui::Answer::Yes) {
        startGame();
        return;
    }
    windows_.returnToLauncher().fadeLauncherIn();
    setVisible(false);
    close();
}

} // namespace velmora::install
