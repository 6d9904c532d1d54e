// The installation sequence on the timers `scroller` and `controller`: the selection slides out, the bar
// rises, then the engine copies on the worker while the bar fills, the archive tool is started on the tick
// after; the end waits for both, and shows how far the copies are while they outlast the bar.

#include "install/install_log.h"
#include "install/ok_right_dlg.h"
#include "installation/archive_script.h"
#include "installation/completion.h"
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
        CheckBox1.setChecked(true);
        runArchiveStep();
    } else if (toolDue_) {
        toolDue_ = false;
        if (const StepResult started = archiveStep_.startTool(0); !started.ok)
            application().dialogs().message(started.message);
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
    Memo2.addLine(OpenLine(gameFolder_));
    application().pause(50);
    auto run = std::make_shared<InstallationRun>();
    worker_->run(
        [this, run, chosen = selection()] {
            *run = RunInstallation(windows_.services().fileSystem, chosen, *record_, archiveStep_, progress_,
                                   bytesToWrite_, workLog_);
        },
        [this, run] { installationRan(*run); });
}

void TOKRightDlg::installationRan(InstallationRun& run) {
    // The lines go in at once: the native memo takes each change as a whole new text, and a line at a
    // time held the window for most of a second with a few hundred of them.
    std::vector<std::string> lines = Memo2.lines();
    lines.insert(lines.end(), run.scriptLines.begin(), run.scriptLines.end());
    Memo2.setLines(lines);
    for (std::size_t index = 0; index < run.result.textures.size(); ++index)
        CheckListBox4.setChecked(static_cast<int>(index), run.result.textures[index]);
    report_ = std::move(run.result.report);
    application().pause(50);
    lines.insert(lines.end(), {"-save", "-close"});
    Memo2.setLines(lines);
    Memo1.setText(Memo2.text());
    ui::Dialogs& dialogs = application().dialogs();
    if (!run.kept.outcome.ok) {
        dialogs.message("Die bisherigen Einträge von gta3.img ließen sich nicht in " +
                        gameFolder_.keptEntries() + " sichern (" + run.kept.outcome.reason +
                        "). Die Modelle und Texturen wurden deshalb nicht in gta3.img eingetragen.");
        return;
    }
    if (!run.script->ok) {
        dialogs.message(run.script->message);
        return;
    }
    // The designed moment between the script and the tool is one tick, which does not hold the window.
    toolDue_ = true;
}

// While the copies outlast the bar, the caption goes on with how far they are. With the share the caption
// needs the dialog's whole width (from its designed place "100 %" would be cut); the file's name would
// not fit as well.
void TOKRightDlg::showWorkProgress() {
    constexpr int margin = 8;
    Label5.setBounds({margin, Label5.top(), clientSize().width - 2 * margin, Label5.height()});
    std::string caption = "Installiere Ausgewählte Dateien... ";
    caption.append(std::to_string(progress_.now().percent())).append(" %");
    Label5.setCaption(caption);
}

void TOKRightDlg::complete() {
    if (worker_->busy() || toolDue_) {
        if (worker_->busy())
            showWorkProgress();
        return;
    }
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
