// "Deinstallieren" in the installation dialog: where the button sits and when it takes clicks, the question,
// the archive check, the tool's run, the true message and the dialog's end, against the fakes. A later
// run of the program is a second window set on the first one's file system.

#include "installation/archive_script.h"
#include "installation/installation_record.h"
#include "installation/undo.h"
#include "tests/install/install_dialog_fixture.h"

#include <gmock/gmock.h>

#include <map>

namespace velmora::install {
namespace {

using testing::app;
using testing::game;
using ::testing::HasSubstr;
using testing::InstallDialogFixture;

const std::string kept = game + "Velmora-Sicherung\\models\\gta3.img\\";

std::map<std::string, std::string> gameFolderOf(const platform::FakeFileSystem& fs) {
    std::map<std::string, std::string> tree;
    for (const std::string& path : fs.paths())
        if (path.starts_with(game))
            tree[path] = fs.content(path).value_or("<Ordner>");
    return tree;
}

// A first run that installs the map and the shuttle; the tool's exports are left as the tool leaves them
// (krater.dff was in the archive, the others were not). Returns the game folder from before.
std::map<std::string, std::string> installInFirstRun(InstallDialogFixture& first) {
    const auto before = gameFolderOf(first.fileSystem);
    first.show();
    first.confirmGame();
    EXPECT_FALSE(first.dialog().UndoBtn.enabled()) << "no record yet";
    first.dialog().CheckListBox1.setChecked(0, true);
    first.dialogs.answer(ui::Answer::No);
    first.install();
    EXPECT_EQ(first.dialog().UndoBtn.bounds(), (ui::Rect{707, 77, 75, 25})) << "not moved by the animation";
    EXPECT_FALSE(first.dialog().UndoBtn.enabled()) << "not from the installation's end state";
    first.fileSystem.writeFile(kept + "krater.dff", "original krater");
    for (const char* added : {"a2.dff", "B1.dff"})
        first.fileSystem.writeFile(kept + added, "");
    return before;
}

struct LaterRun : ::testing::Test {
    LaterRun() {
        before = installInFirstRun(first);
        second.fileSystem = first.fileSystem;
        second.show();
        second.dialogs.forget();
    }

    void undo(ui::Answer answer = ui::Answer::Yes) {
        second.dialogs.answer(answer);
        second.dialog().UndoBtn.click();
        second.clock.advanceUntil([&] { return !second.dialog().undoWatch.enabled(); }, 10'000);
    }

    InstallDialogFixture first;
    InstallDialogFixture second;
    std::map<std::string, std::string> before;
};

TEST(UndoButton, SitsUnderCancelInItsStyleAndWaitsForAConfirmedFolderWithARecord) {
    InstallDialogFixture f;
    f.show();
    TOKRightDlg& d = f.dialog();
    EXPECT_EQ(d.UndoBtn.caption(), "Deinstallieren");
    EXPECT_EQ(d.UndoBtn.bounds(), (ui::Rect{707, 77, 75, 25}));
    EXPECT_EQ(d.UndoBtn.bounds().width, d.CancelBtn.bounds().width);
    EXPECT_EQ(d.UndoBtn.font(), d.CancelBtn.font());
    EXPECT_FALSE(d.UndoBtn.enabled());
    f.confirmGame();
    EXPECT_FALSE(d.UndoBtn.enabled()) << "the folder holds no record";
}

TEST_F(LaterRun, TheUndoAsksOnceRunsOneScriptAndLeavesTheFolderAsBefore) {
    second.confirmGame();
    ASSERT_TRUE(second.dialog().UndoBtn.enabled());
    second.shell.programState() = {true, 0, {}};
    second.dialogs.answer(ui::Answer::Yes);
    second.dialog().UndoBtn.click();
    ASSERT_EQ(second.dialogs.shown().size(), 1u);
    EXPECT_TRUE(second.dialogs.shown()[0].confirmation);
    EXPECT_EQ(second.dialogs.shown()[0].text, UndoQuestion(game));
    ASSERT_EQ(second.shell.requests().size(), 1u);
    EXPECT_EQ(second.shell.requests()[0].parameters, "-script \"" + app + "script.txt\"");
    EXPECT_EQ(second.fileSystem.content(app + "script.txt"),
              OpenLine(game) + "\r\n" + ImportLine(kept + "krater.dff") + "\r\n" + DeleteLine("a2.dff") +
                  "\r\n" + DeleteLine("B1.dff") + "\r\n-save\r\n-close\r\n");
    EXPECT_EQ(second.dialog().Label5.caption(), undoRunningCaption);
    second.dialog().CancelBtn.click();
    EXPECT_EQ(second.dialogs.texts().back(), refusalMessage) << "no cancelling while the tool works";
    EXPECT_TRUE(HasInstallationRecord(second.fileSystem, game)) << "nothing removed before the tool ended";
    second.shell.programState() = {false, 0, {}};
    second.clock.advanceUntil([&] { return !second.dialog().undoWatch.enabled(); }, 10'000);
    EXPECT_THAT(second.dialogs.texts().back(), HasSubstr("Velmora wurde entfernt"));
    EXPECT_EQ(second.dialog().Label5.caption(), undoneCaption);
    EXPECT_FALSE(second.dialog().visible());
    EXPECT_GE(second.others.launcher.fadesIn, 1);
    EXPECT_FALSE(second.dialog().UndoBtn.enabled());
    EXPECT_EQ(gameFolderOf(second.fileSystem), before);
    EXPECT_EQ(second.shell.requests().size(), 1u) << "an archive that has not grown is not rewritten";
}

// Each installation and each undo append to gta3.img; once it has grown by more than the first
// installation imported, the undo has the tool rewrite it, after the script, and says so.
// The restores and the end's removals run on the worker; meanwhile the window refuses "Abbrechen!".
TEST_F(LaterRun, TheUndosFileWorkRunsOnTheWorker) {
    second.confirmGame();
    second.fileWorkers.hold(true);
    second.dialogs.answer(ui::Answer::Yes);
    second.dialog().UndoBtn.click();
    EXPECT_FALSE(second.dialog().UndoBtn.enabled() || second.dialog().OKBtn.enabled());
    EXPECT_EQ(second.fileSystem.content(game + "data\\gta.dat"), "neu:data\\gta.dat");
    second.dialog().CancelBtn.click();
    EXPECT_EQ(second.dialogs.texts().back(), refusalMessage);
    ASSERT_TRUE(second.fileWorkers.finishOldest());
    EXPECT_EQ(second.fileSystem.content(game + "data\\gta.dat"), "alt");
    EXPECT_TRUE(second.shell.requests().empty()) << "the script follows on the window thread";
    second.clock.runPosted();
    ASSERT_EQ(second.shell.requests().size(), 1u);
    second.clock.advanceUntil([&] { return !second.dialog().undoWatch.enabled(); }, 10'000);
    ASSERT_EQ(second.fileWorkers.waiting(), 1u) << "the end's removals";
    EXPECT_TRUE(HasInstallationRecord(second.fileSystem, game));
    second.dialog().CancelBtn.click();
    EXPECT_EQ(second.dialogs.texts().back(), refusalMessage);
    ASSERT_TRUE(second.fileWorkers.finishOldest());
    second.clock.runPosted();
    EXPECT_THAT(second.dialogs.texts().back(), HasSubstr("Velmora wurde entfernt"));
    EXPECT_EQ(gameFolderOf(second.fileSystem), before);
}

TEST_F(LaterRun, AGrownArchiveIsRewrittenCompactlyAtTheEndOfACompleteUndo) {
    second.fileSystem.addFile(game + "models\\gta3.img", std::string(20'000, 'x'));
    second.confirmGame();
    undo();
    ASSERT_EQ(second.shell.requests().size(), 2u);
    EXPECT_EQ(second.shell.requests()[1].parameters, "-rebuild \"" + game + "models\\gta3.img\"");
    EXPECT_THAT(second.dialogs.texts().back(), AllOf(HasSubstr("Velmora wurde entfernt"),
                                                     HasSubstr("gta3.img wurde danach ohne die Lücken")));
}

TEST_F(LaterRun, ARewriteThatFailsLeavesTheUndoCompleteAndSaysSo) {
    second.fileSystem.addFile(game + "models\\gta3.img", std::string(20'000, 'x'));
    second.confirmGame();
    second.dialogs.answer(ui::Answer::Yes);
    second.dialog().UndoBtn.click();
    second.clock.advanceUntil([&] { return second.shell.requests().size() == 2; }, 1'000);
    ASSERT_EQ(second.shell.requests().size(), 2u) << "the script ended well, the rebuild is started";
    second.shell.programState() = {false, 1, {}};
    second.clock.advanceUntil([&] { return !second.dialog().undoWatch.enabled(); }, 10'000);
    EXPECT_THAT(second.dialogs.texts().back(),
                AllOf(HasSubstr("Velmora wurde entfernt"),
                      HasSubstr("ließ sich danach nicht kompakt neu schreiben")));
    EXPECT_FALSE(HasInstallationRecord(second.fileSystem, game));
}

TEST_F(LaterRun, NoOrAnArchiveInUseChangesNothingAndSaysWhy) {
    second.confirmGame();
    const auto installed = gameFolderOf(second.fileSystem);
    undo(ui::Answer::No);
    EXPECT_EQ(second.dialogs.texts().size(), 1u);
    second.fileSystem.markInUse(game + "models\\gta3.img");
    undo();
    EXPECT_THAT(second.dialogs.texts().back(),
                AllOf(HasSubstr("Läuft San Andreas noch?"), HasSubstr("noch einmal auf \"Deinstallieren\""),
                      HasSubstr("Es wurde nichts verändert")));
    EXPECT_TRUE(second.shell.requests().empty());
    EXPECT_EQ(gameFolderOf(second.fileSystem), installed);
    EXPECT_TRUE(second.dialog().UndoBtn.enabled()) << "the player can try again";
}

TEST_F(LaterRun, AFailedScriptKeepsTheRecordSaysSoAndCanBePressedAgain) {
    second.confirmGame();
    second.shell.programState() = {false, 1, {}};
    undo();
    EXPECT_THAT(second.dialogs.texts().back(),
                AllOf(HasSubstr("nicht vollständig entfernt"), HasSubstr("Fehlercode 1"),
                      ::testing::Not(HasSubstr("wurde entfernt"))));
    EXPECT_EQ(second.dialog().Label5.caption(), undoFailedCaption);
    EXPECT_TRUE(HasInstallationRecord(second.fileSystem, game));
    EXPECT_TRUE(second.dialog().UndoBtn.enabled());
    second.shell.programState() = {false, 0, {}};
    second.show();
    undo();
    EXPECT_THAT(second.dialogs.texts().back(), HasSubstr("Velmora wurde entfernt"));
    EXPECT_EQ(gameFolderOf(second.fileSystem), before);
}

} // namespace
} // namespace velmora::install
