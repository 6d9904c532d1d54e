/*
 * Leads the player from choosing components and a game folder to the start of the installation. A
 * search puts a folder into Edit1, Button1Click checks it and keeps it in gameFolder_, and only
 * then can OKBtn be pressed. OKBtnClick runs the preliminary checks on the worker, and
 * installationBegun either reports a refusal or enables the scroller timer that begins the
 * sequence. Which buttons are enabled or visible records how far the player has come, so handlers
 * that change the stage must keep them in step with gameFolder_.
 */
#include "install/ok_right_dlg.h"

#include "install/component_lists.h"
#include "installation/game_build_words.h"
#include "installation/game_folder.h"
#include "platform/application_folder.h"
#include "platform/collect_files.h"
#include "platform/file_system.h"
#include "platform/text_order.h"
#include "ui/control_design.h"
#include "ui/dialogs.h"
#include "windowset/return_to_launcher.h"
#include "windowset/slideshow.h"
#include "windowset/window_set.h"

#include <vector>

namespace velmora::install {

namespace {

constexpr ui::Font heading{.face = "Tahoma", .pixelHeight = 29, .color = ui::colors::black};
constexpr ui::Font pathHeading{.face = "Arial", .pixelHeight = 21, .bold = true, .color = ui::colors::black};
constexpr ui::Font progressCaption{
    .face = "Tahoma", .pixelHeight = 37, .underline = true, .color = ui::colors::black};

// The folder part of a file name, with its trailing "\"; empty when it has none.
std::string folderOf(const std::string& fileName) {
    // A colon ends the folder part too: "C:\GTA\gta_sa.exe" gives "C:\GTA\", and "C:gta_sa.exe"
    // gives "C:".
    const std::size_t separator = fileName.find_last_of("\\:");
    return separator == std::string::npos ? std::string{} : fileName.substr(0, separator + 1);
}

// The list is filled while hidden; Timer1Timer makes it visible later.
void fill(ui::CheckListBox& list, const ComponentList& items, const ui::Rect& place) {
    list.setBounds(place);
    list.setVisible(false);
    for (const char* item : items.items)
        list.addItem(item);
}

// Items from `count` on keep the marks they have.
void setMarks(ui::CheckListBox& list, int count, bool on) {
    for (int index = 0; index < count; ++index)
        list.setChecked(index, on);
}

} // namespace

TOKRightDlg::TOKRightDlg(windowset::WindowSet& windows)
    : TOKRightDlg2(windows.application(), instance)
    , open1(*this, "open1", windows.services().fileDialogs)
    , windows_(windows)
    , worker_(windows.services().fileWorkers.make(windows.application()))
    , workLog_(windows.log())
    , archiveStep_(windows.services().fileSystem, windows.services().textEncoding, windows.services().shell,
                   windows.services().applicationFolder.path(), workLog_) {
    // The layout comes before the handlers are attached, so no setter called in it can reach one
    // of them.
    design();
    onCreate = [this] { FormCreate(); };
    onShow = [this] { FormShow(); };
    onClose = [this] { FormClose(); };
    Timer1.onTimer = [this] { Timer1Timer(); };
    Timer3.onTimer = [this] { Timer3Timer(); };
    controller.onTimer = [this] { controllerTimer(); };
    scroller.onTimer = [this] { scrollerTimer(); };
    SAcontroller.onTimer = [this] { SAcontrollerTimer(); };
    Button7.onClick = [this] { Button7Click(); };
    open1.onClose = [this] { open1Close(); };
    Button1.onClick = [this] { Button1Click(); };
    Button3.onClick = [this] { Button3Click(); };
    CheckListBox4.onClickCheck = [this] { CheckListBox4ClickCheck(); };
    OKBtn.onClick = [this] { OKBtnClick(); };
    CancelBtn.onClick = [this] { CancelBtnClick(); };
    UndoBtn.onClick = [this] { UndoBtnClick(); };
    undoWatch.onTimer = [this] { undoWatchTimer(); };
    undoShow.onTimer = [this] { showUndoProgress(); };
    SpinEdit2.onChange = [this] { SpinEdit2Change(); };
}

// Writes a log line only when the window goes away while work is still running. The stop is
// requested before the worker is destroyed, and the progress for the line is read after that.
// Leaving the worker to the ordinary member destruction would put the line before its end.
TOKRightDlg::~TOKRightDlg() {
    if (!worker_->busy())
        return;
    progress_.stop();
    worker_.reset();
    windows_.log().write(EndedWithTheProgramLine(gameFolder_, progress_.now()));
}

void TOKRightDlg::design() {
    setCaption("Installations-Dialog");
    setClientSize({791, 559});

    ui::applyDesign<ui::Label>({
        {.control = Label1, .place = {8, 8, 335, 35}, .caption = "Was Du installieren Willst:"},
        {.control = Label3, .place = {8, 71, 36, 13}, .caption = "Modelle"},
        {.control = Label2, .place = {8, 155, 48, 13}, .caption = "Texturen:"},
        {.control = Label4, .place = {8, 254, 57, 13}, .caption = "Cleo Scripte"},
        {.control = Label8, .place = {448, 43, 219, 24}, .caption = "Pfad Zu San Andreas:"},
        {.control = Label5, .place = {147, 145, 543, 45}, .caption = "Installiere Ausgewählte Dateien..."},
    });
    Label1.setFont(heading);
    Label8.setFont(pathHeading);
    Label5.setFont(progressCaption);
    Label5.setVisible(false);

    // Item positions carry meaning: the arrays of InstallSelection and the skin indexes in
    // CheckListBox4ClickCheck follow them, so reordering a list changes what a mark selects.
    fill(CheckListBox1, mapList, {8, 49, 241, 22});
    fill(CheckListBox2, modelList, {8, 90, 241, 62});
    fill(CheckListBox4, textureList, {8, 174, 241, 74});
    fill(CheckListBox3, scriptList, {8, 273, 241, 70});

    ui::applyDesign<ui::Button>({
        {.control = Button3, .place = {64, 360, 75, 25}, .caption = selectAllCaption},
        {.control = Button7, .place = {448, 100, 75, 25}, .caption = "Suchen..."},
        {.control = Button1, .place = {529, 100, 75, 25}, .caption = "Bestätigen"},
        {.control = OKBtn, .place = {707, 15, 75, 25}, .caption = "Installieren!"},
        {.control = CancelBtn, .place = {707, 46, 75, 25}, .caption = "Abbrechen!"},
        {.control = UndoBtn, .place = {707, 77, 75, 25}, .caption = undoCaption},
    });
    UndoBtn.setEnabled(false);
    Button1.setVisible(false);
    // Stays off until Button1Click has accepted a folder.
    OKBtn.setEnabled(false);
    Edit1.setBounds({448, 73, 219, 21});

    Animate1.setBounds({251, 196, 272, 60});
    Animate1.setVisible(false);
    // With its top at 650 the bar lies below the client height of 559 set above, so it is out of
    // view at that size.
    Bar1.setBounds({64, 650, 334, 17});
    Bar1.setRange(0, 100);
    Bar1.setPosition(1);
    Bar1.setStep(1);
    Bar1.setState(ui::ProgressState::Error);

    platform::TextOrder& order = windows_.services().textOrder;
    // The map files are kept in the order of the text order service, and the selection hands them
    // on in that order. The lambda holds a reference, so the service must outlive the list box.
    ListBox1.setSorted(true,
                       [&order](const std::string& a, const std::string& b) { return order.compare(a, b); });
    // These controls stay out of sight; ListBox1, for one, serves as the store of the map files.
    for (ui::Control* data :
         std::initializer_list<ui::Control*>{&ListBox1, &Memo2, &Memo1, &CheckBox1, &SpinEdit2})
        data->setVisible(false);

    ui::OpenFileRequest& search = open1.options();
    search.title = "San Andreas Suchen...";
    search.filterDescription = "San Andreas Exe";
    search.filterPattern = "*.exe";
    search.initialFolder = ui::InitialFolder::Desktop;
    search.hideReadOnly = true;
    search.pathMustExist = true;
    search.fileMustExist = true;
    search.resizable = true;
    search.keepCurrentFolder = false;
}

// Gathers the map files once, when the window is created. In this path gta3.img is a folder of
// loose files, not an archive.
void TOKRightDlg::FormCreate() {
    std::vector<std::string> found;
    platform::CollectFiles(windows_.services().fileSystem,
                           windows_.services().applicationFolder.path() + "files\\models\\gta3.img\\maps",
                           "*.*", true, found);
    ListBox1.addItems(std::move(found));
}

// The slideshow pauses while this window is shown; FormClose starts it again.
void TOKRightDlg::FormShow() {
    Timer1.setEnabled(true);
    windows_.slideshow().pauseSlideshow();
}

void TOKRightDlg::FormClose() {
    windows_.returnToLauncher().fadeLauncherIn();
    windows_.slideshow().startSlideshow();
}

void TOKRightDlg::Timer1Timer() {
    // The script list comes before the texture list although it lies below it.
    for (ui::CheckListBox* list : {&CheckListBox1, &CheckListBox2, &CheckListBox3, &CheckListBox4}) {
        list->setVisible(true);
        application().pause(1000);
    }
    // Switched off only after the last list's pause, so each enabling gives one pass. A later pass
    // finds the lists visible already.
    Timer1.setEnabled(false);
}

// While this timer runs, the field follows the name in the open dialog. open1Close ends that, and
// Button7Click fills the field from then on.
void TOKRightDlg::Timer3Timer() {
    Edit1.setText(folderOf(open1.fileName()));
}

void TOKRightDlg::Button7Click() {
    // The folder of a file chosen in any search goes into the field, also after the first search, when
    // the field no longer follows the dialog; a cancelled search leaves the field as it is.
    if (open1.execute())
        Edit1.setText(folderOf(open1.fileName()));
}

// Does not look at whether a file was chosen: confirming is offered either way, because
// Button1Click checks whatever text the field holds.
void TOKRightDlg::open1Close() {
    Button7.setCaption("Neu Suche");
    Button1.setVisible(true);
    Timer3.setEnabled(false);
}

// Accepts, questions or refuses the folder in the field. A refusal, or any answer but Yes to the
// question, returns before gameFolder_ is set, so the player can correct the field and confirm
// again.
void TOKRightDlg::Button1Click() {
    const GameFolderCheck checked = CheckGameFolder(windows_.services().fileSystem, Edit1.text());
    // Logged before the verdict, so a recognised build is on record even when the folder is
    // refused.
    if (checked.build)
        windows_.log().write(GameBuildLogLine(checked.folder, *checked.build));
    ui::Dialogs& dialogs = application().dialogs();
    if (checked.refused()) {
        dialogs.message(checked.question);
        return;
    }
    if (checked.kind != GameFolderKind::game &&
        dialogs.confirm(checked.question, ui::ConfirmButtons::YesNo, ui::Answer::No) != ui::Answer::Yes)
        return;
    // From here the choice is locked, and the field shows the path as GameFolder holds it, which
    // may differ from what was typed. giveFolderChoiceBack releases it.
    gameFolder_ = checked.folder;
    Edit1.setText(gameFolder_.path());
    Edit1.setEnabled(false);
    Button7.setVisible(false);
    Button1.setEnabled(false);
    OKBtn.setEnabled(true);
    // Undo is offered only when this folder already holds the record of an installation.
    UndoBtn.setEnabled(HasInstallationRecord(windows_.services().fileSystem, gameFolder_));
}

void TOKRightDlg::Button3Click() {
    // The caption is the button's only state. Both "Alles Wählen" and the later "Alles wählen"
    // differ from the deselect caption, so both mean select.
    const bool select = Button3.caption() != deselectAllCaption;
    // The two counts may differ: for the models, selecting marks indexes 0 to 2 and leaves 3
    // alone, while deselecting clears 0 to 3.
    for (const auto& [list, items] :
         {std::pair<ui::CheckListBox*, const ComponentList*>{&CheckListBox1, &mapList},
          {&CheckListBox2, &modelList},
          {&CheckListBox4, &textureList},
          {&CheckListBox3, &scriptList}})
        setMarks(*list, select ? items->selectedByAll : items->deselectedByAll, select);
    Button3.setCaption(select ? deselectAllCaption : selectAllAgainCaption);
}

// Leaves at most one skin marked. When both are marked, the first test clears index 3 and the
// second then finds nothing to clear, so skin 1 stays.
void TOKRightDlg::CheckListBox4ClickCheck() {
    constexpr int skin1 = 2;
    constexpr int skin2 = 3;
    if (CheckListBox4.checked(skin1))
        CheckListBox4.setChecked(skin2, false);
    if (CheckListBox4.checked(skin2))
        CheckListBox4.setChecked(skin1, false);
}

void TOKRightDlg::OKBtnClick() {
    // The checks read the whole plan over the game folder: on the worker, with both buttons off meanwhile
    // so that neither can start a second piece of work.
    const bool undoable = UndoBtn.enabled();
    OKBtn.setEnabled(false);
    UndoBtn.setEnabled(false);
    // Shared by both lambdas, because this handler returns before the work is done: the first
    // fills it, the second reads it.
    auto begun = std::make_shared<Preflight>();
    // selection() is evaluated here, in the capture, so the worker gets a finished copy and does
    // not read the controls itself.
    worker_->run(
        [this, begun, chosen = selection()] {
            *begun = BeginInstallation(windows_.services().fileSystem, chosen, record_);
        },
        [this, begun, undoable] {
            // The buttons must be restored before installationBegun is called. It may give the
            // folder choice back and switch both off, and restoring them afterwards would leave
            // OKBtn on without a confirmed folder.
            if (!begun->ok) {
                OKBtn.setEnabled(true);
                UndoBtn.setEnabled(undoable);
            }
            installationBegun(*begun);
        });
}

void TOKRightDlg::installationBegun(const Preflight& begun) {
    if (!begun.ok) {
        application().dialogs().message(begun.message);
        // Only a problem with the folder itself unlocks the field. After other refusals the folder
        // stays confirmed, and the player can change the marks and press OKBtn again.
        if (begun.folderProblem)
            giveFolderChoiceBack();
        return;
    }
    bytesToWrite_ = begun.bytesToWrite;
    // The sequence counts as running from here on, and CancelBtnClick refuses to close while this
    // timer is enabled.
    scroller.setEnabled(true);
    Button3.setVisible(false);
    // The sequence runs once; Enter on the default button must not start it again. An undo waits for a
    // later run, which finds the record this one writes.
    OKBtn.setEnabled(false);
    UndoBtn.setEnabled(false);
}

// Reverses the lock at the end of Button1Click. The text in the field is kept for correction, but
// OKBtn and UndoBtn go off because both need a confirmed folder.
void TOKRightDlg::giveFolderChoiceBack() {
    gameFolder_ = {};
    Edit1.setEnabled(true);
    Button7.setCaption("Neu Suche");
    Button7.setVisible(true);
    Button1.setVisible(true);
    Button1.setEnabled(true);
    OKBtn.setEnabled(false);
    UndoBtn.setEnabled(false);
}

void TOKRightDlg::CancelBtnClick() {
    // All three tests are needed: during the preliminary checks neither timer has been started for
    // them, and only the busy worker shows that work is going on.
    if (scroller.enabled() || undoWatch.enabled() || worker_->busy()) {
        application().dialogs().message(refusalMessage);
        return;
    }
    close();
}

} // namespace velmora::install
