// "Deinstallieren" in the installation dialog: where the button sits and when it takes clicks, the question,
// the archive check, the tool's run, the true message and the dialog's end, against the fakes. A later
// run of the program is a second window set on the first one's file system.

#include "installation/archive_script.h"
#include "installation/installation_record.h"
#include "installation/undo.h"
#include "platform/archive_tool_result.h"
#include "tests/install/install_dialog_fixture.h"
#include "tests/support/fake_archive_tool.h"

#include <gmock/gmock.h>

#include <map>

namespace velmora::install {
namespace {

using testing::app;
using testing::game;
using ::testing::HasSubstr;
using testing::InstallDialogFixture;
using velmora::testing::FakeArchiveTool;
using velmora::testing::InSectors;

// The backup keeps each archive entry as a file of its own, in a folder that bears the archive's
// name. Here krater.dff lies under "...\models\gta3.img\krater.dff", and the undo's import lines
// name that path.
const std::string kept = game + "Velmora-Sicherung\\models\\gta3.img\\";
const std::string archive = game + "models\\gta3.img";
const GameFolder gameFolder(game);

// Takes a snapshot that two calls can compare with ==. A path for which the file system gives no
// content is entered as "<Ordner>", so a folder left behind or missing makes two snapshots differ
// just as a changed file does.
std::map<std::string, std::string> gameFolderOf(const platform::FakeFileSystem& fs) {
    std::map<std::string, std::string> tree;
    // Paths that do not begin with the game folder are left out, so a comparison says nothing
    // about the script and result files under `app`.
    for (const std::string& path : fs.paths())
        if (path.starts_with(game))
            tree[path] = fs.content(path).value_or("<Ordner>");
    return tree;
}

// The archive tool's stand-in runs each script the fixture's program starts, on gta3.img's entries in
// `tool`; every script it ran is kept.
void runScriptsOf(InstallDialogFixture& f, FakeArchiveTool& tool, std::vector<std::string>& scripts) {
    // The callback keeps references to all three arguments, so they must live as long as the
    // fixture can still start programs.
    f.shell.onStart([&f, &tool, &scripts](const platform::ShellStart& start) {
        // A "-rebuild" start is counted in shell.requests() but does nothing here and adds no
        // script. A complete undo of a grown archive therefore shows three requests and two
        // scripts.
        if (!start.parameters.starts_with("-script"))
            return;
        // The text is read at the moment of the start, because the next script goes into the same
        // script.txt and overwrites it.
        scripts.push_back(f.fileSystem.content(app + "script.txt").value_or(""));
        // The run changes `tool.entries` and writes exported files into this fixture's file
        // system, where the undo later finds them for its comparison.
        tool.run(f.fileSystem, scripts.back());
    });
}

// A first run that installs the map (krater.dff was in the archive, the others were not). Returns the game
// folder from before.
std::map<std::string, std::string> installInFirstRun(InstallDialogFixture& first) {
    // Taken before the dialog is shown, so that whatever the installation does to the folder
    // counts as a difference the undo has to take back.
    const auto before = gameFolderOf(first.fileSystem);
    first.show();
    first.confirmGame();
    EXPECT_FALSE(first.dialog().UndoBtn.enabled()) << "no record yet";
    first.dialog().CheckListBox1.setChecked(0, true);
    // The answer has to be waiting before install() is called, which runs the installation through
    // to its end state.
    first.dialogs.answer(ui::Answer::No);
    first.install();
    EXPECT_EQ(first.dialog().UndoBtn.bounds(), (ui::Rect{707, 77, 75, 25})) << "not moved by the animation";
    EXPECT_FALSE(first.dialog().UndoBtn.enabled()) << "not from the installation's end state";
    return before;
}

// Sets the scene for the undo: `first` installs, then `second` starts on the files it left, as a
// new run of the program would. Both windows work on one `tool`, so the archive's entries carry
// over from the installation to the undo. A test confirms the folder on `second`, presses the
// button and compares the result with `before` and `entriesBefore`.
struct LaterRun : ::testing::Test {
    LaterRun() {
        // The one entry that exists before the installation. It has to come back from the backup,
        // while a2.dff and B1.dff, which the installation adds, have to be deleted. Both ways of
        // undoing an entry are thus covered.
        tool.entries["krater.dff"] = InSectors("original krater");
        // Copied before the first run, since that run changes `tool.entries` in place.
        entriesBefore = tool.entries;
        runScriptsOf(first, tool, scripts);
        before = installInFirstRun(first);
        // Without this backup the undo would have nothing to import, so a failure here explains
        // the failures in the tests that follow.
        EXPECT_EQ(first.fileSystem.content(kept + "krater.dff"), InSectors("original krater"));
        // Drops the installation's scripts, so that scripts[0] is the undo's first one.
        scripts.clear();
        second.fileSystem = first.fileSystem;
        runScriptsOf(second, tool, scripts);
        second.show();
        // Forgets what the windows asked or told up to here, so that the tests can count the
        // undo's own messages from zero.
        second.dialogs.forget();
    }

    // Presses the button and lets the clock run until the watch on the tool is off, for at most
    // 10'000. The answer is set first, because the question comes up during the click. Whether the
    // time sufficed is not checked here, so the caller's expectations on the message have to show
    // that the undo came to its end.
    void undo(InstallDialogFixture& run, ui::Answer answer = ui::Answer::Yes) {
        run.dialogs.answer(answer);
        run.dialog().UndoBtn.click();
        run.clock.advanceUntil([&] { return !run.dialog().undoWatch.enabled(); }, 10'000);
    }
    void undo(ui::Answer answer = ui::Answer::Yes) { undo(second, answer); }

    // `tool` and `scripts` stand before the two windows because the windows' start callbacks refer
    // to them: members are destroyed in reverse order, so the windows go first.
    FakeArchiveTool tool;
    std::map<std::string, std::string> entriesBefore;
    std::vector<std::string> scripts;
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
    // Confirming the folder is not enough: with no record of an installation in it, there is
    // nothing the button could undo.
    f.confirmGame();
    EXPECT_FALSE(d.UndoBtn.enabled()) << "the folder holds no record";
}

TEST_F(LaterRun, TheUndoAsksOnceComparesTheEntriesRestoresThemAndLeavesTheFolderAsBefore) {
    second.confirmGame();
    ASSERT_TRUE(second.dialog().UndoBtn.enabled());
    // Marks the tool as still running, with exit code 0 and no error text. The undo then stops
    // after its first start, and the test can look at the state in between.
    second.shell.programState() = {true, 0, {}};
    second.dialogs.answer(ui::Answer::Yes);
    second.dialog().UndoBtn.click();
    ASSERT_EQ(second.dialogs.shown().size(), 1u);
    EXPECT_TRUE(second.dialogs.shown()[0].confirmation);
    EXPECT_EQ(second.dialogs.shown()[0].text, UndoQuestion(gameFolder));
    // One request so far: the second script depends on what the first one exports, so it must not
    // start while the first still runs.
    ASSERT_EQ(second.shell.requests().size(), 1u);
    EXPECT_EQ(second.shell.requests()[0].parameters, "-script \"" + app + "script.txt\"");
    // The entries as they are now go into a folder of their own beside the backup. Exported into
    // `kept`, they would overwrite the originals that are to be put back.
    const std::string now = game + "Velmora-Sicherung\\models\\gta3.img.jetzt\\";
    // The export script has no "-save" line, since it only reads the archive. It names all three
    // entries the installation touched, the replaced one as well as the two added ones.
    EXPECT_EQ(scripts.at(0), OpenLine(gameFolder) + "\r\n" + ExportLine("krater.dff", now + "krater.dff") +
                                 "\r\n" + ExportLine("a2.dff", now + "a2.dff") + "\r\n" +
                                 ExportLine("B1.dff", now + "B1.dff") + "\r\n-close\r\n")
        << "first the entries as they are now, nothing saved";
    EXPECT_EQ(second.dialog().Label5.caption(), undoRunningCaption);
    second.dialog().CancelBtn.click();
    EXPECT_EQ(second.dialogs.texts().back(), refusalMessage) << "no cancelling while the tool works";
    EXPECT_TRUE(HasInstallationRecord(second.fileSystem, gameFolder))
        << "nothing removed before the tool ended";
    // The tool has ended with exit code 0. The watch notices this once the clock moves, and the
    // undo goes on to its second script.
    second.shell.programState() = {false, 0, {}};
    second.clock.advanceUntil([&] { return !second.dialog().undoWatch.enabled(); }, 10'000);
    ASSERT_EQ(scripts.size(), 2u);
    // krater.dff has a backup and is imported from it; a2.dff and B1.dff have none and are
    // deleted. This script changes the archive, so it has "-save" before "-close".
    EXPECT_EQ(scripts[1], OpenLine(gameFolder) + "\r\n" + ImportLine(kept + "krater.dff") + "\r\n" +
                              DeleteLine("a2.dff") + "\r\n" + DeleteLine("B1.dff") +
                              "\r\n-save\r\n-close\r\n");
    EXPECT_THAT(second.dialogs.texts().back(), HasSubstr("Velmora wurde entfernt"));
    EXPECT_EQ(second.dialog().Label5.caption(), undoneCaption);
    EXPECT_FALSE(second.dialog().visible());
    EXPECT_GE(second.others.launcher.fadesIn, 1);
    EXPECT_FALSE(second.dialog().UndoBtn.enabled());
    // The whole folder is compared, so the record, the backup and the exported entries must be
    // gone as well, not just the installed files.
    EXPECT_EQ(gameFolderOf(second.fileSystem), before);
    EXPECT_EQ(tool.entries, entriesBefore);
    EXPECT_EQ(second.shell.requests().size(), 2u) << "an archive that has not grown is not rewritten";
}

// Each installation and each undo append to gta3.img; once it has grown by more than the first
// installation imported, the undo has the tool rewrite it, after the script, and says so.
// The restores, the entries' comparison and the end's removals run on the worker; meanwhile the window
// refuses "Abbrechen!".
TEST_F(LaterRun, TheUndosFileWorkRunsOnTheWorker) {
    second.confirmGame();
    // Held work waits until finishOldest() runs it, and its result reaches the window only with
    // runPosted(). The test can so stop at each change of thread: restoring files, export,
    // comparison, putting entries back, removals.
    second.fileWorkers.hold(true);
    second.dialogs.answer(ui::Answer::Yes);
    second.dialog().UndoBtn.click();
    EXPECT_FALSE(second.dialog().UndoBtn.enabled() || second.dialog().OKBtn.enabled());
    // The installed text is still there after the click, which shows that the click itself
    // restores no file on the window thread.
    EXPECT_EQ(second.fileSystem.content(game + "data\\gta.dat"), "neu:data\\gta.dat");
    second.dialog().CancelBtn.click();
    EXPECT_EQ(second.dialogs.texts().back(), refusalMessage);
    ASSERT_TRUE(second.fileWorkers.finishOldest());
    EXPECT_EQ(second.fileSystem.content(game + "data\\gta.dat"), "alt");
    EXPECT_TRUE(second.shell.requests().empty()) << "the scripts follow on the window thread";
    second.clock.runPosted();
    ASSERT_EQ(second.shell.requests().size(), 1u) << "the entries' export";
    // The watch is off while the worker has its turn, so this wait ends with the export and not
    // with the whole undo.
    second.clock.advanceUntil([&] { return !second.dialog().undoWatch.enabled(); }, 10'000);
    ASSERT_EQ(second.fileWorkers.waiting(), 1u) << "the entries' comparison";
    // Still the export alone: which entries to put back is known only when the comparison is done.
    EXPECT_EQ(second.shell.requests().size(), 1u);
    ASSERT_TRUE(second.fileWorkers.finishOldest());
    second.clock.runPosted();
    ASSERT_EQ(second.shell.requests().size(), 2u) << "the entries put back";
    second.clock.advanceUntil([&] { return !second.dialog().undoWatch.enabled(); }, 10'000);
    ASSERT_EQ(second.fileWorkers.waiting(), 1u) << "the end's removals";
    // The record outlasts both scripts and goes with the last removals, so an undo that breaks off
    // before them can be started again.
    EXPECT_TRUE(HasInstallationRecord(second.fileSystem, gameFolder));
    second.dialog().CancelBtn.click();
    EXPECT_EQ(second.dialogs.texts().back(), refusalMessage);
    ASSERT_TRUE(second.fileWorkers.finishOldest());
    second.clock.runPosted();
    EXPECT_THAT(second.dialogs.texts().back(), HasSubstr("Velmora wurde entfernt"));
    EXPECT_EQ(gameFolderOf(second.fileSystem), before);
}

TEST_F(LaterRun, AGrownArchiveIsRewrittenCompactlyAtTheEndOfACompleteUndo) {
    // 20'000 bytes put the archive well past the growth that the undo accepts without rewriting.
    // In the test where the archive keeps its size, the undo ends after two requests.
    second.fileSystem.addFile(game + "models\\gta3.img", std::string(20'000, 'x'));
    second.confirmGame();
    undo();
    // Export, putting back, rewriting: the rewriting comes last, when the entries are already as
    // they were.
    ASSERT_EQ(second.shell.requests().size(), 3u);
    EXPECT_EQ(second.shell.requests()[2].parameters, "-rebuild \"" + archive + "\"");
    EXPECT_THAT(second.dialogs.texts().back(), AllOf(HasSubstr("Velmora wurde entfernt"),
                                                     HasSubstr("gta3.img wurde danach ohne die Lücken")));
}

// Each run of the tool works until the test ends it; meanwhile the caption names the part of the undo and
// how far it is, measured on what the tool writes, where the designed one stood.
TEST_F(LaterRun, WhileTheToolWorksTheCaptionSaysWhichPartRunsAndHowFar) {
    const std::uint64_t grown = 20'000;
    second.fileSystem.addFile(archive, std::string(grown, 'x'));
    // Unlike the callback of runScriptsOf, this one also marks the program as running at each
    // start, so each of the three runs lasts until the loop below ends it.
    second.shell.onStart([this](const platform::ShellStart& start) {
        if (start.parameters.starts_with("-script"))
            tool.run(second.fileSystem, second.fileSystem.content(app + "script.txt").value_or(""));
        second.shell.programState() = {true, 0, {}};
    });
    second.confirmGame();
    second.dialogs.answer(ui::Answer::Yes);
    second.dialog().UndoBtn.click();
    ui::Label& caption = second.dialog().Label5;
    EXPECT_EQ(caption.caption(), undoRunningCaption);
    // What the percentages rest on: in the first part, writing and comparing count half each, so
    // three entries written and none compared give 50 %. In the second, half of the sectors to
    // import are appended to the 20'000 bytes. In the third, the 3 bytes of "arc" give 50 %, so
    // the measure is the small archive from before the installation and not the grown one.
    const struct {
        const char* part;
        std::function<void()> toolWrites;
        std::string shown;
    } parts[] = {
        {"the export: the stand-in has written every entry, none is compared yet", [] {},
         "Deinstalliere... Einträge 50 %"},
        {"the originals put back: half of krater.dff's sectors appended",
         [&] { second.fileSystem.addFile(archive, std::string(grown + InSectors("k").size() / 2, 'x')); },
         "Deinstalliere... gta3.img 50 %"},
        {"the rewriting: half of the archive before the first installation written",
         [&] { second.fileSystem.addFile(archive + ".neu", "arc"); },
         "Deinstalliere... gta3.img kompakt 50 %"},
    };
    for (std::size_t index = 0; index < std::size(parts); ++index) {
        SCOPED_TRACE(parts[index].part);
        // The request count tells which part runs: index 0 waits for the first start, index 2 for
        // the third. An ASSERT, because the caption of a part that never started would say
        // nothing.
        ASSERT_TRUE(
            second.clock.advanceUntil([&] { return second.shell.requests().size() == index + 1; }, 1'000));
        parts[index].toolWrites();
        // The caption follows the clock, not the file: only after some time has passed is the new
        // size measured and shown.
        second.clock.advance(100);
        EXPECT_EQ(caption.caption(), parts[index].shown);
        // The width is what is left of 791 after the left edge and a margin of 8: 791 - 8 - 147 =
        // 636, so the label ends at 783.
        EXPECT_EQ(caption.bounds(), (ui::Rect{147, 145, 791 - 8 - 147, 45}))
            << "beside the lists, to the margin";
        // Ends this run well, which lets the next turn of the loop find the next start.
        second.shell.programState() = {false, 0, {}};
    }
    second.fileSystem.removeFile(archive + ".neu");
    second.clock.advanceUntil([&] { return !second.dialog().undoWatch.enabled(); }, 10'000);
    EXPECT_EQ(caption.caption(), undoneCaption);
    EXPECT_THAT(second.dialogs.texts().back(), HasSubstr("gta3.img wurde danach ohne die Lücken"));
}

TEST_F(LaterRun, ARewriteThatFailsLeavesTheUndoCompleteAndSaysSo) {
    second.fileSystem.addFile(game + "models\\gta3.img", std::string(20'000, 'x'));
    second.confirmGame();
    second.dialogs.answer(ui::Answer::Yes);
    second.dialog().UndoBtn.click();
    second.clock.advanceUntil([&] { return second.shell.requests().size() == 3; }, 1'000);
    ASSERT_EQ(second.shell.requests().size(), 3u) << "the scripts ended well, the rebuild is started";
    // Set only after the third start. An exit code of 1 any earlier would fail a script instead,
    // and the undo would then count as incomplete and keep its record.
    second.shell.programState() = {false, 1, {}};
    second.clock.advanceUntil([&] { return !second.dialog().undoWatch.enabled(); }, 10'000);
    EXPECT_THAT(second.dialogs.texts().back(),
                AllOf(HasSubstr("Velmora wurde entfernt"),
                      HasSubstr("ließ sich danach nicht kompakt neu schreiben")));
    // The entries are back and the files restored, so the record goes although the archive stays
    // large.
    EXPECT_FALSE(HasInstallationRecord(second.fileSystem, gameFolder));
}

TEST_F(LaterRun, NoOrAnArchiveThatCannotBeWrittenChangesNothingAndSaysWhy) {
    second.confirmGame();
    // Taken with the mod installed: a refused undo has to leave exactly this state, not the one
    // from before the installation.
    const auto installed = gameFolderOf(second.fileSystem);
    undo(ui::Answer::No);
    // The question is the one text shown; after No there is no further message.
    EXPECT_EQ(second.dialogs.texts().size(), 1u);
    const struct {
        const char* name;
        // A plain function pointer, so the lambdas can capture nothing; `game` is reachable
        // because it is a constant at namespace scope.
        void (*setUp)(platform::FakeFileSystem&);
        const char* why;
    } refusals[] = {
        {"the running game holds gta3.img",
         [](platform::FakeFileSystem& fs) { fs.markInUse(game + "models\\gta3.img"); },
         "Läuft San Andreas noch?"},
        {"the models folder refuses writes",
         [](platform::FakeFileSystem& fs) { fs.refuseWritesIn(game + "models"); },
         "kann nicht geändert werden"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        // Starts each case from the files the installation left, so that the first case's mark on
        // gta3.img does not also cause the second case's refusal.
        second.fileSystem = first.fileSystem;
        refusal.setUp(second.fileSystem);
        undo();
        EXPECT_THAT(second.dialogs.texts().back(),
                    AllOf(HasSubstr(refusal.why), HasSubstr("noch einmal auf \"Deinstallieren\"."),
                          ::testing::EndsWith(" Es wurde nichts verändert.")));
        // The check comes before the first start. Since requests add up over the test, this also
        // covers the answer No and the case before.
        EXPECT_TRUE(second.shell.requests().empty());
        EXPECT_EQ(gameFolderOf(second.fileSystem), installed);
        EXPECT_TRUE(second.dialog().UndoBtn.enabled()) << "the player can try again";
    }
}

TEST_F(LaterRun, AFailedScriptKeepsTheRecordSaysSoAndCanBePressedAgain) {
    second.confirmGame();
    second.shell.programState() = {false, 1, {}};
    undo();
    EXPECT_THAT(second.dialogs.texts().back(),
                AllOf(HasSubstr("nicht vollständig entfernt"), HasSubstr("Fehlercode 1"),
                      ::testing::Not(HasSubstr("wurde entfernt"))));
    EXPECT_EQ(second.dialog().Label5.caption(), undoFailedCaption);
    EXPECT_TRUE(HasInstallationRecord(second.fileSystem, gameFolder));
    EXPECT_TRUE(second.dialog().UndoBtn.enabled());
    second.shell.programState() = {false, 0, {}};
    // The dialog is shown again for the second attempt, but the folder is not confirmed anew.
    second.show();
    undo();
    EXPECT_THAT(second.dialogs.texts().back(), HasSubstr("Velmora wurde entfernt"));
    // Also shows that the second attempt clears away what the failed one had written into the game
    // folder.
    EXPECT_EQ(gameFolderOf(second.fileSystem), before);
    EXPECT_EQ(tool.entries, entriesBefore);
}

// A file the player changed is theirs: the undo is complete for the rest, the grown archive is rewritten
// as after any complete undo, and nothing asks the player to fix anything.
TEST_F(LaterRun, AFileThePlayerChangedStaysAndTheUndoIsCompleteForTheRest) {
    // The file now differs from what the installation wrote, so the undo may neither delete nor
    // overwrite it. The test checks paths one by one instead of comparing with `before`, as this
    // file and the enlarged archive differ from it by design.
    second.fileSystem.addFile(game + "cleo\\gxthook.cleo", "vom Spieler");
    second.fileSystem.addFile(archive, std::string(20'000, 'x'));
    second.confirmGame();
    undo();
    ASSERT_EQ(second.shell.requests().size(), 3u);
    EXPECT_EQ(second.shell.requests()[2].parameters, "-rebuild \"" + archive + "\"");
    EXPECT_THAT(second.dialogs.texts().back(),
                AllOf(HasSubstr("Velmora wurde entfernt"),
                      HasSubstr(game + "cleo\\gxthook.cleo (vor der Installation gab es das nicht)"),
                      Not(HasSubstr("Behebe")), Not(HasSubstr("nicht vollständig"))));
    EXPECT_EQ(second.dialog().Label5.caption(), undoneCaption);
    EXPECT_FALSE(HasInstallationRecord(second.fileSystem, gameFolder));
    EXPECT_FALSE(second.fileSystem.folderExists(game + "Velmora-Sicherung"));
    EXPECT_FALSE(second.fileSystem.folderExists(game + "cleo\\text")) << "the empty created folder goes";
    EXPECT_EQ(second.fileSystem.content(game + "cleo\\gxthook.cleo"), "vom Spieler");
    EXPECT_EQ(tool.entries, entriesBefore);
}

// An undo killed while the tool rewrote gta3.img had put every entry back. The next one, in a later run,
// compares the entries, imports none of them again and rewrites the archive.
TEST_F(LaterRun, AnUndoCutInItsRewritingIsFinishedByRewritingAgainWithoutImports) {
    second.fileSystem.addFile(archive, std::string(20'000, 'x'));
    second.confirmGame();
    second.dialogs.answer(ui::Answer::Yes);
    second.dialog().UndoBtn.click();
    // The clock stops as soon as the third start is seen, so this run never gets to the removals
    // and its record stays for the next one.
    second.clock.advanceUntil([&] { return second.shell.requests().size() == 3; }, 1'000);
    ASSERT_EQ(second.shell.requests().size(), 3u) << "the rewriting started";
    // Killed here: a later run finds the record and an archive that is still large.
    InstallDialogFixture third;
    third.fileSystem = second.fileSystem;
    std::vector<std::string> thirdScripts;
    // The same `tool` as before, so the third run meets the entries the second one has already put
    // back.
    runScriptsOf(third, tool, thirdScripts);
    third.show();
    third.confirmGame();
    undo(third);
    // Export and rewriting, with no script between them: the comparison found nothing to put back.
    // An undo that skipped it would import krater.dff again and make the archive grow once more.
    ASSERT_EQ(third.shell.requests().size(), 2u);
    EXPECT_THAT(thirdScripts.at(0), HasSubstr("-export"));
    EXPECT_EQ(third.shell.requests()[1].parameters, "-rebuild \"" + archive + "\"");
    EXPECT_THAT(third.dialogs.texts().back(), AllOf(HasSubstr("Velmora wurde entfernt"),
                                                    HasSubstr("0 Einträge in gta3.img zurückgesetzt")));
    EXPECT_EQ(tool.entries, entriesBefore);
}

// The undo's failures say what did not happen in its own words: it puts back and removes, it enters
// nothing.
TEST_F(LaterRun, TheUndosRefusalsAndToolFailuresSayWhatWasNotPutBack) {
    struct Case {
        const char* name;
        std::function<void(InstallDialogFixture&)> set;
        const char* told;
    } cases[] = {
        {"a read-only gta3.img",
         [](InstallDialogFixture& f) {
             f.fileSystem.addFile(archive, "archiv", platform::attributeReadOnly);
         },
         "ist schreibgeschützt, deshalb könnten die Einträge nicht zurückgesetzt werden"},
        {"the tool does not start",
         [](InstallDialogFixture& f) { f.shell.failStarts("Datei nicht gefunden"); },
         "In gta3.img wurde deshalb nichts zurückgesetzt."},
        {"the tool cannot open the archive",
         [](InstallDialogFixture& f) {
             f.shell.programState() = {false, 1, {}};
             f.shell.onStart([&f](const platform::ShellStart&) {
                 f.fileSystem.writeFile(
                     app + "script.ergebnis",
                     platform::FormatToolResult({{{1, "-open", platform::ToolOutcome::accessDenied,
                                                   platform::ErrorSystem::windows, 5, "gta3.img"}},
                                                 1}));
             });
         },
         "Deshalb wurde in gta3.img nichts zurückgesetzt, das Archiv ist unverändert"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InstallDialogFixture run;
        // A new window set for each case, on the installed files. Nothing runs the scripts here,
        // so a case's own shell settings decide how the tool fares.
        run.fileSystem = second.fileSystem;
        c.set(run);
        run.show();
        run.confirmGame();
        undo(run);
        // "eingetragen" and "Modelle und Texturen" belong to the installation's messages, which
        // share the archive step's failures; in an undo they would describe the wrong action.
        EXPECT_THAT(run.dialogs.texts().back(), AllOf(HasSubstr(c.told), Not(HasSubstr("eingetragen")),
                                                      Not(HasSubstr("Modelle und Texturen"))));
        EXPECT_TRUE(HasInstallationRecord(run.fileSystem, gameFolder));
    }
}

} // namespace
} // namespace velmora::install
