#pragma once

#include "install/install_log.h"
#include "installation/archive_step.h"
#include "installation/checking.h"
#include "installation/game_folder.h"
#include "installation/install_report.h"
#include "installation/installation_record.h"
#include "installation/installation_run.h"
#include "installation/undo.h"
#include "installation/work_progress.h"
#include "ui/animate.h"
#include "ui/check_box.h"
#include "ui/check_list_box.h"
#include "ui/edit.h"
#include "ui/file_worker.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/memo.h"
#include "ui/ok_right_dlg2.h"
#include "ui/open_dialog.h"
#include "ui/progress_bar.h"
#include "ui/spin_edit.h"
#include "ui/timer.h"

#include <memory>
#include <optional>
#include <string>

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::install {

// The automatic installation: the player picks the components and the game folder; "Installieren!"
// runs the sequence that copies, updates the game's archive and offers to start the game, which the
// window then watches once.
class TOKRightDlg : public ui::TOKRightDlg2 {
public:
    // The name the window set knows it by.
    static constexpr const char* instance = "OKRightDlg";

    explicit TOKRightDlg(windowset::WindowSet& windows);
    // Ends file work that still runs after the file it is at, and logs where it stopped.
    ~TOKRightDlg() override;

    ui::Label Label1{*this, "Label1"};
    ui::Label Label3{*this, "Label3"};
    ui::Label Label2{*this, "Label2"};
    ui::Label Label4{*this, "Label4"};
    ui::CheckListBox CheckListBox1{*this, "CheckListBox1"};
    ui::CheckListBox CheckListBox2{*this, "CheckListBox2"};
    ui::CheckListBox CheckListBox4{*this, "CheckListBox4"};
    ui::CheckListBox CheckListBox3{*this, "CheckListBox3"};
    ui::Button Button3{*this, "Button3"};
    ui::Label Label8{*this, "Label8"};
    ui::Edit Edit1{*this, "Edit1"};
    ui::Button Button7{*this, "Button7"};
    ui::Button Button1{*this, "Button1"};
    // "Deinstallieren", under "Abbrechen!"; the installation's animation leaves it where it is.
    ui::Button UndoBtn{*this, "UndoBtn"};
    ui::Label Label5{*this, "Label5"};
    ui::Animate Animate1{*this, "Animate1"};
    ui::ProgressBar Bar1{*this, "Bar1"};

    ui::ListBox ListBox1{*this, "ListBox1"};
    ui::Memo Memo2{*this, "Memo2"};
    ui::Memo Memo1{*this, "Memo1"};
    ui::CheckBox CheckBox1{*this, "CheckBox1"};
    ui::SpinEdit SpinEdit2{*this, "SpinEdit2", 100, 9, 1000};

    ui::OpenDialog open1;

    ui::Timer Timer1{*this, "Timer1", 1, false};
    ui::Timer Timer3{*this, "Timer3", 1, true};
    ui::Timer controller{*this, "controller", 1, true};
    ui::Timer scroller{*this, "scroller", 1, false};
    ui::Timer SAcontroller{*this, "SAcontroller", 100, false};
    // Polls the archive tool of an undo.
    ui::Timer undoWatch{*this, "undoWatch", 100, false};
    // Shows how far the undo is, from its start to its end.
    ui::Timer undoShow{*this, "undoShow", 100, false};

    int HI = 0;
    int check = 0;

    // The folder confirmed with "Bestätigen", ending in "\"; empty before.
    const std::string& gameFolder() const { return gameFolder_.path(); }

    void FormCreate();
    void FormShow();
    void FormClose();
    void Timer1Timer();
    void Timer3Timer();
    void Button7Click();
    void open1Close();
    void Button1Click();
    void Button3Click();
    void CheckListBox4ClickCheck();
    void OKBtnClick();
    void CancelBtnClick();

    void controllerTimer();
    void scrollerTimer();
    void SAcontrollerTimer();
    void SpinEdit2Change();
    void UndoBtnClick();
    void undoWatchTimer();

private:
    void design();
    InstallSelection selection() const;
    void installationBegun(const Preflight& begun);
    void installationRan(InstallationRun& run);
    void showWorkProgress();
    void showUndoProgress();
    void undoChecked(const std::optional<Preflight>& refused, const std::vector<std::string>& exports);
    void undoEnded(const UndoEnd& end);
    void giveFolderChoiceBack();
    void slideOut();
    void riseBar();
    void progress();
    void runArchiveStep();
    void complete();
    void startGame();
    void askForHelp();
    void finishUndo(const std::vector<InstallFailure>& toolFailures, std::string_view compactionNote = {});
    // The undo's runs of the tool, one after the other: the entries exported to be compared, the
    // archive's lines, the rewriting.
    void runUndoScript(const std::vector<std::string>& lines, ScriptEnd end);
    void restoreArchive();
    void compactOrFinish();
    bool startCompaction();
    std::string compactionNote();

    windowset::WindowSet& windows_;
    // The file work of the installation and the undo; while it runs the window only shows.
    std::unique_ptr<ui::FileWorker> worker_;
    WorkProgress progress_;
    std::uint64_t bytesToWrite_ = 0;
    // The copies and the script are done: the tool starts at the next tick.
    bool toolDue_ = false;
    // The file work's lines into the diagnostic log; before the archive step, which writes to it.
    DiagnosticWorkLog workLog_;
    ArchiveStep archiveStep_;
    InstallReport report_;
    std::optional<InstallationRecord> record_; // from "Installieren!" on
    GameFolder gameFolder_;
    // Ticks of the sequence spent with a full bar, waiting for the archive tool.
    int toolWaitTicks_ = 0;
    // The undo under way: its file work and its own run of the tool.
    UndoFiles undoFiles_;
    std::optional<ArchiveStep> undoStep_;
    int undoWaitTicks_ = 0;
    enum class UndoRun { files, checking, comparing, restoring, compacting, finishing };
    UndoRun undoRun_ = UndoRun::files;
    // gta3.img's size when the run that puts the originals back starts.
    std::uint64_t bytesBeforeRestoring_ = 0;
    // gta3.img's size before the tool rewrites it compactly.
    std::uint64_t bytesBeforeCompaction_ = 0;
};

inline constexpr const char* refusalMessage = "Ein Abbruch ist in dieser Phase leider nicht mehr Möglich";
inline constexpr const char* startQuestion = "Möchtest du San Andreas sofort Starten?";
inline constexpr const char* minimisedMessage = "Ok, Programm wird minimiert...";
inline constexpr const char* helpQuestion =
    "ISt ein Fehler aufgetreten oder hast du eine Allgemeine Frage zum Mod/Funktionen eines Modteils?";
inline constexpr const char* mainMenuMessage = "Ok, du gelangst nun zum Hauptmenü";
inline constexpr const char* undoRunningCaption = "Deinstalliere...";
inline constexpr const char* undoneCaption = "Deinstallation Abgeschlossen";
inline constexpr const char* undoFailedCaption = "Deinstallation mit Fehlern";
// The question before an undo, naming what it will do.
std::string UndoQuestion(const GameFolder& gameFolder);

} // namespace velmora::install
