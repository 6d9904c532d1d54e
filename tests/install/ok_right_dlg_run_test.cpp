// The installation run on the virtual clock: the start with its folder and path checks, the three
// phases, the archive step, the end that waits for the archive tool, the game start and the game watch.

#include "installation/completion.h"
#include "platform/file_system_reasons.h"
#include "tests/install/install_dialog_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::install {
namespace {

using testing::app;
using testing::game;
using testing::maps;

// An empty `part` is found in any text, so an expectation built on this helper tests something
// only while its part is not empty.
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The common start for tests of one installation: the dialog is open and the game folder confirmed
// before the test body begins. The tests that walk a table build a fresh fixture for each case
// instead, because an installation leaves files, boxes and timers changed.
struct Run : testing::InstallDialogFixture, ::testing::Test {
    Run() {
        show();
        confirmGame();
        // Drops what was shown up to here, so that the exact comparisons with `texts()` see only
        // the boxes the test itself causes.
        dialogs.forget();
    }
    std::vector<std::string> texts() const { return dialogs.texts(); }
};

// Each refusal of "Installieren!" says its own reason and changes nothing, and says so at its end; where
// the folder is the problem, the folder choice comes back as after a search.
TEST_F(Run, StartRefusals) {
    const std::string archive = game + "models\\gta3.img";
    const std::string unchanged = " Es wurde nichts verändert.";
    // The cleo folders are made before anything else, and the record may already have entered them.
    const std::string notBegun = " Die Installation wurde nicht begonnen; bitte prüfe, ob du in den "
                                 "Spielordner schreiben darfst.";
    // `setUp` spoils one thing after the folder has been confirmed, so the fault is met by
    // "Installieren!" and not by the confirmation. `shown` is a part of the box and `ending` its
    // last words. `folderChoiceBack` is true just for the two cases where the folder itself lacks
    // something; in the others the same folder can be tried again.
    const struct {
        const char* name;
        std::function<void(testing::InstallDialogFixture&)> setUp;
        std::string shown;
        bool folderChoiceBack;
        std::string ending;
    } cases[] = {
        {"the game has no gta3.img", [](auto& f) { f.fileSystem.removeFile(game + "models\\gta3.img"); },
         "In " + game + " fehlt die Datei models\\gta3.img", true, unchanged},
        {"the game has no data folder",
         [](auto& f) {
             // Builds a second file system from the paths and contents of the first and puts it in
             // its place. Only these two are carried over, so a file marked in use or given
             // attributes beforehand would lose that here.
             f.fileSystem = [&] {
                 platform::FakeFileSystem without;
                 for (const std::string& path : f.fileSystem.paths()) {
                     // The prefix has no backslash at its end, so the entry of the folder itself
                     // is left out along with the files below it.
                     if (path.starts_with(game + "data"))
                         continue;
                     // A path without content is taken for a folder. A file of length zero still
                     // has content, an empty string, and stays a file.
                     if (const auto content = f.fileSystem.content(path))
                         without.addFile(path, *content);
                     else
                         without.addFolder(path);
                 }
                 return without;
             }();
         },
         "In " + game + " fehlt der Ordner data", true, unchanged},
        {"the running game holds gta3.img",
         [](auto& f) { f.fileSystem.markInUse(game + "models\\gta3.img"); },
         archive + " wird gerade von einem anderen Programm benutzt. Läuft San Andreas noch?", false,
         unchanged},
        {"gta3.img is read-only",
         [](auto& f) {
             // The path stays the same and only the attribute is new, so the refusal comes from
             // the write protection and not from a missing archive.
             f.fileSystem.addFile(game + "models\\gta3.img", "archiv", platform::attributeReadOnly);
         },
         archive + " ist schreibgeschützt", false, unchanged},
        // Not in use and not read-only, and still the archive could not be written at the end.
        {"the models folder refuses writes", [](auto& f) { f.fileSystem.refuseWritesIn(game + "models"); },
         archive + " kann nicht geändert werden (" + platform::reasons::accessDenied +
             "). Prüfe, ob du in den Spielordner schreiben darfst, und klicke dann noch einmal auf "
             "\"Installieren!\".",
         false, unchanged},
        {"a game file the installation replaces is read-only",
         [](auto& f) {
             // The mod brings a file of the same name, so this old one would have to be
             // overwritten. A read-only file the installation does not touch would not show this
             // refusal.
             f.fileSystem.addFile(game + "cleo\\gxthook.cleo", "alt", platform::attributeReadOnly);
         },
         game + "cleo\\gxthook.cleo ist schreibgeschützt und würde von der Installation ersetzt", false,
         unchanged},
        {"too little space", [](auto& f) { f.fileSystem.setFreeSpace(1'000'000); },
         "Auf dem Laufwerk des Spielordners " + game + " ist nicht genug Platz frei", false, unchanged},
        {"the game folder refuses the cleo folder and the record's folder",
         [](auto& f) { f.fileSystem.refuseWritesIn(game); }, "cleo konnte nicht angelegt werden", false,
         notBegun},
        {"cleo exists, cleo\\text cannot be made",
         [](auto& f) {
             // With cleo already there, the first folder passes and the refusal comes from
             // cleo\text alone. The folder is added before the writes are refused, so it belongs
             // to the state compared afterwards.
             f.fileSystem.addFolder(game + "cleo");
             f.fileSystem.refuseWritesIn(game + "cleo");
         },
         "cleo\\text konnte nicht angelegt werden", false, notBegun},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::InstallDialogFixture f;
        f.show();
        f.confirmGame();
        c.setUp(f);
        // Taken after `setUp`, so that the files a case adds or removes do not count as changes
        // made by the installation.
        const std::vector<std::string> before = f.fileSystem.paths();
        f.dialogs.forget();
        f.install();
        // Exactly one box: a second one would mean that the start went on after its refusal. It
        // has to be an ASSERT, since the next line reads the first element.
        ASSERT_EQ(f.dialogs.shown().size(), 1u);
        const std::string& shown = f.dialogs.shown()[0].text;
        EXPECT_TRUE(contains(shown, c.shown)) << shown;
        EXPECT_TRUE(shown.ends_with(c.ending)) << shown;
        // The signs that the sequence never began: its timer is off, Button3 has not been hidden,
        // and the heading still has its starting top of 8.
        EXPECT_FALSE(f.dialog().scroller.enabled());
        EXPECT_TRUE(f.dialog().Button3.visible());
        EXPECT_EQ(f.dialog().Label1.top(), 8) << "nothing moved";
        // The record enters a folder before making it, so it may be all there is.
        std::vector<std::string> after = f.fileSystem.paths();
        // The record's folder is taken out of `after` only, since the game has none before the
        // start. Whatever else differs, such as a cleo folder made before the refusal, still fails
        // the comparison.
        std::erase_if(after,
                      [](const std::string& path) { return path.starts_with(game + "Velmora-Sicherung"); });
        EXPECT_EQ(after, before) << "nothing copied, no folder made";
        EXPECT_TRUE(f.shell.requests().empty());
        // The two ways on exclude each other. Either the folder stays confirmed and
        // "Installieren!" can be clicked again, or the folder is dropped and the button stays off
        // until another one is confirmed.
        EXPECT_EQ(f.dialog().OKBtn.enabled(), !c.folderChoiceBack) << "the player can try again";
        EXPECT_EQ(f.dialog().Button7.visible(), c.folderChoiceBack);
        EXPECT_EQ(f.dialog().Edit1.enabled(), c.folderChoiceBack);
        // Button1 must be both visible and enabled when the choice is back; in the other cases it
        // is enough that one of the two is missing.
        EXPECT_EQ(f.dialog().Button1.visible() && f.dialog().Button1.enabled(), c.folderChoiceBack);
        if (c.folderChoiceBack) {
            EXPECT_EQ(f.dialog().Button7.caption(), "Neu Suche");
            EXPECT_TRUE(f.dialog().gameFolder().empty());
        }
    }
}

// The player who chose an incomplete folder searches the right one and installs in the same run, also
// after closing the dialog with "Abbrechen!" and opening it again.
TEST(RunAfterRefusal, AnotherFolderIsChosenAndInstalledInTheSameRun) {
    testing::InstallDialogFixture f;
    const std::string first = "E:\\Kopie von SA\\";
    // This folder has the program and a data folder but no models\gta3.img. It can therefore be
    // searched and confirmed, and is refused only when the installation starts.
    f.fileSystem.addFile(first + "gta_sa.exe", "spiel");
    f.fileSystem.addFolder(first + "data");
    f.show();
    f.search(first + "gta_sa.exe", {first + "gta_sa.exe"});
    f.dialog().Button1.click();
    ASSERT_EQ(f.dialog().gameFolder(), first);
    f.dialogs.forget();
    f.install();
    ASSERT_EQ(f.dialogs.texts().size(), 1u);
    EXPECT_TRUE(contains(f.dialogs.texts()[0], "fehlt die Datei models\\gta3.img")) << f.dialogs.texts()[0];
    // No installation is running after the refusal, so "Abbrechen!" closes the dialog. During a
    // run the same button only shows `refusalMessage`.
    f.dialog().CancelBtn.click();
    EXPECT_FALSE(f.dialog().visible());
    f.show();
    EXPECT_TRUE(f.dialog().Button7.visible());
    f.dialogs.forget();
    // This answer is meant for the question whether to start the game. It can be laid ready before
    // `confirmGame` because the confirmation shows no box: the exact list compared below has only
    // the two boxes of the installation.
    f.dialogs.answer(ui::Answer::No);
    f.confirmGame();
    EXPECT_EQ(f.dialog().gameFolder(), game);
    ASSERT_TRUE(f.dialog().OKBtn.enabled());
    f.install();
    EXPECT_EQ(f.dialogs.texts(), (std::vector<std::string>{completedMessage, startQuestion}));
    EXPECT_EQ(f.fileSystem.content(game + "cleo\\gxthook.cleo"), "neu:cleo\\gxthook.cleo");
    EXPECT_FALSE(f.fileSystem.folderExists(first + "cleo")) << "nothing went into the refused folder";
}

// A Cyrillic user name puts the mod outside the code page: the script is UTF-8 with the mark, and the
// installation goes on as anywhere else.
TEST(RunOutsideTheCodePage, AProgramFolderThereInstallsWithAUtf8Script) {
    // The folder name is written as UTF-8 bytes, two for each letter, so the test does not depend
    // on the encoding of the source file.
    const std::string cyrillic = "C:\\Users\\\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\\Velmora\\";
    testing::InstallDialogFixture f(cyrillic);
    f.show();
    f.confirmGame();
    f.dialog().CheckListBox1.setChecked(0, true);
    f.dialogs.forget();
    f.dialogs.answer(ui::Answer::No);
    f.install();
    EXPECT_EQ(f.dialogs.texts(), (std::vector<std::string>{completedMessage, startQuestion}));
    const std::optional<std::string> script = f.fileSystem.content(cyrillic + "script.txt");
    ASSERT_TRUE(script);
    // The three bytes of the mark must be the very first of the file, directly before the first
    // command. With the usual program folder the script has no mark, as the exact comparison in
    // TheBarTakesNinetyNineStepsAndTheArchiveStepRunsOnce shows.
    EXPECT_TRUE(script->starts_with("\xEF\xBB\xBF-open \"" + game + "models\\gta3.img\"\r\n"));
    EXPECT_TRUE(
        contains(*script, "-import \"" + cyrillic + "files\\models\\gta3.img\\maps\\krater.dff\"\r\n"));
    EXPECT_EQ(f.fileSystem.content(game + "data\\gta.dat"), "neu:data\\gta.dat");
    EXPECT_EQ(f.fileSystem.content(game + "cleo\\gxthook.cleo"), "neu:cleo\\gxthook.cleo");
    EXPECT_EQ(f.shell.requests()[0].parameters, "-script \"" + cyrillic + "script.txt\"");
}

// Nothing moves the clock here. With the worker not held, the checks, both folders and the start
// of the timer are all done when the click returns.
TEST_F(Run, TheCleoFoldersAreMadeBeforeTheSequence) {
    dialog().OKBtn.click();
    EXPECT_TRUE(fileSystem.folderExists(game + "cleo"));
    EXPECT_TRUE(fileSystem.folderExists(game + "cleo\\text"));
    EXPECT_TRUE(dialog().scroller.enabled());
    EXPECT_FALSE(dialog().Button3.visible());
    EXPECT_FALSE(dialog().OKBtn.enabled()) << "Enter cannot start it twice";
}

// Walks the clock one millisecond at a time and notes when `check` goes from 0 to 1 and from 1 to
// 2, with the positions at those moments. The numbers are exact, so any change to a step width, an
// interval or a pause of the sequence shows up here.
TEST_F(Run, ThePhasesEndWhereTheyShould) {
    dialog().OKBtn.click();
    TOKRightDlg& d = dialog();
    struct Stage {
        int hi;
        std::int64_t at; // ms after "Installieren!"
    };
    std::vector<Stage> cascade;
    std::int64_t phase1 = 0;
    std::int64_t phase2 = 0;
    int phase1Top = 0;
    int phase2Cancel = 0;
    int phase2BarTop = 0;
    const std::int64_t start = clock.now();
    // The bound of 2000 ms ends the loop if the sequence gets stuck; the recorded times then stay
    // 0 and the expectations fail instead of the test hanging.
    while (d.check < 2 && clock.now() - start < 2000) {
        // Both values are read before the clock moves, because one tick can change either of them
        // and the change is seen only by comparing before and after.
        const int hi = d.HI;
        const int phase = d.check;
        clock.advance(1);
        if (d.HI != hi)
            cascade.push_back({d.HI, clock.now() - start});
        if (phase == 0 && d.check == 1) {
            phase1 = clock.now() - start;
            phase1Top = d.Label1.top();
        }
        if (phase != 2 && d.check == 2) {
            phase2 = clock.now() - start;
            phase2Cancel = d.CancelBtn.left();
            phase2BarTop = d.Bar1.top();
        }
    }
    // The controller sees each top one tick late: the heading at 34, the lists at 128, 187 and 270.
    ASSERT_EQ(cascade.size(), 4u);
    EXPECT_EQ(cascade[0].at, 27);
    EXPECT_EQ(cascade[1].at, 106);
    EXPECT_EQ(cascade[2].at, 203);
    EXPECT_EQ(cascade[3].at, 299);
    // The heading moves one pixel each millisecond: from its top of 8, 602 ms bring it to 8 + 602
    // = 610.
    EXPECT_EQ(phase1, 602);
    EXPECT_EQ(phase1Top, 610);
    // The moment between the script and the tool is a tick of its own now, not a pause of the window.
    EXPECT_EQ(phase2, 907 + 50 + 50) << "reached at 907, then the archive step's pauses";
    EXPECT_EQ(phase2Cancel, 705);
    EXPECT_EQ(d.Label1.top(), 611);
    // From its top of 650 the bar rises by 306, so it must stand at 344.
    EXPECT_EQ(phase2BarTop, 650 - 306) << "the bar rose as far as the button came back";
    EXPECT_FALSE(d.Label3.visible() || d.Label2.visible() || d.Label4.visible());
    EXPECT_FALSE(d.Edit1.visible() || d.Button7.visible() || d.Label8.visible() || d.Button1.visible());
    EXPECT_FALSE(d.CheckListBox3.enabled());
    EXPECT_TRUE(d.Animate1.visible() && d.Animate1.active());
    EXPECT_EQ(d.Bar1.state(), ui::ProgressState::Normal);
    EXPECT_TRUE(d.Bar1.smooth());
    // From here on the timer ticks every 100 ms instead of every millisecond, which is why the
    // later tests advance by 100 for one tick.
    EXPECT_EQ(d.scroller.interval(), 100);
}

TEST_F(Run, TheBarTakesNinetyNineStepsAndTheArchiveStepRunsOnce) {
    int phase2Ticks = 0;
    // The dialog's own handler is kept in a local and called from the replacement. The replacement
    // refers to that local and to the counter, so both must live until `install()` has returned.
    auto tick = dialog().scroller.onTimer;
    dialog().scroller.onTimer = [&] {
        tick();
        // Counted after the handler has run: the tick that sets `check` to 2 counts already, while
        // one that ends with another value does not.
        if (dialog().check == 2)
            ++phase2Ticks;
    };
    dialogs.answer(ui::Answer::No);
    dialog().CheckListBox1.setChecked(0, true);
    install();
    EXPECT_EQ(phase2Ticks, 99);
    EXPECT_EQ(dialog().Bar1.position(), 100);
    EXPECT_EQ(shell.requests().size(), 1u) << "one archive step";
    EXPECT_EQ(texts(), (std::vector<std::string>{completedMessage, startQuestion}));
    EXPECT_EQ(dialog().Label5.caption(), "Installation Abgeschlossen");
    EXPECT_FALSE(dialog().Animate1.active());
    const std::string kept = game + "Velmora-Sicherung\\models\\gta3.img\\";
    // The order matters: the old entries are exported to the backup folder before the imports,
    // because afterwards the archive would hold the new files under those names. a2.dff and B1.dff
    // come from the subfolder mond, but their entries and their saved copies carry the bare file
    // name.
    const std::string script = "-open \"" + game + "models\\gta3.img\"\r\n-export \"krater.dff\" \"" + kept +
                               "krater.dff\"\r\n-export \"a2.dff\" \"" + kept +
                               "a2.dff\"\r\n-export \"B1.dff\" \"" + kept + "B1.dff\"\r\n-import \"" + maps +
                               "krater.dff\"\r\n-import \"" + maps + "mond\\a2.dff\"\r\n-import \"" + maps +
                               "mond\\B1.dff\"\r\n-save\r\n-close\r\n";
    EXPECT_EQ(fileSystem.content(app + "script.txt"), script);
    EXPECT_EQ(dialog().Memo1.text(), script);
    EXPECT_EQ(fileSystem.content(game + "data\\gta.dat"), "neu:data\\gta.dat")
        << "copied into the confirmed folder";
    // The quotes keep a path with spaces together as one argument.
    EXPECT_EQ(shell.requests()[0].parameters, "-script \"" + app + "script.txt\"");
    // The answer No closes the dialog and brings the launcher back.
    EXPECT_FALSE(dialog().visible());
    EXPECT_GT(others.launcher.fadesIn, 0);
    EXPECT_TRUE(others.slideshow.running);
}

TEST_F(Run, TheEndWaitsForTheArchiveToolWithoutHoldingTheWindow) {
    // The first value says whether the tool still runs, the second is its exit code. It stays
    // running until the test changes this state, however far the clock goes.
    shell.programState() = {true, 0, {}};
    dialog().OKBtn.click();
    ASSERT_TRUE(clock.advanceUntil([&] { return dialog().Bar1.position() == 100; }, 30'000));
    // Five seconds are fifty ticks with the bar already full, and none of them may end the
    // installation.
    clock.advance(5'000);
    EXPECT_TRUE(dialogs.shown().empty()) << "nothing said while the tool works";
    EXPECT_EQ(dialog().Label5.caption(), "Warte auf SparkCS.exe...");
    dialog().CancelBtn.click();
    EXPECT_EQ(texts(), std::vector<std::string>{refusalMessage}) << "the window still answers";
    dialogs.forget();
    shell.programState() = {false, 0, {}};
    dialogs.answer(ui::Answer::No);
    // One tick is enough to notice that the tool has ended and to show the closing boxes. The
    // answer had to be ready before it, since the question is asked within that tick.
    clock.advance(100);
    EXPECT_EQ(texts(), (std::vector<std::string>{completedMessage, startQuestion}));
}

// The file work runs on the worker: the window goes on ticking and refusing "Abbrechen!", the bar waits
// at its end for the copies and says how far they are, and the tool starts only after them.
TEST_F(Run, TheFileWorkRunsOnTheWorkerWhileTheWindowShows) {
    // From now on the work handed to the worker waits until `finishOldest` lets the oldest piece
    // run. The test can so look at the window between the two pieces: first the checks, then the
    // copies.
    fileWorkers.hold(true);
    dialogs.answer(ui::Answer::No);
    dialog().OKBtn.click();
    EXPECT_FALSE(dialog().OKBtn.enabled()) << "not twice while the checks run";
    EXPECT_FALSE(dialog().scroller.enabled());
    dialog().CancelBtn.click();
    EXPECT_EQ(texts(), std::vector<std::string>{refusalMessage});
    dialogs.forget();
    ASSERT_TRUE(fileWorkers.finishOldest());
    // The worker's result reaches the window only when the clock moves on or `runPosted` is
    // called. Until then the finished checks have not started the sequence.
    clock.advance(1);
    ASSERT_TRUE(dialog().scroller.enabled()) << "the checks passed, the sequence runs";

    ASSERT_TRUE(clock.advanceUntil([&] { return dialog().Bar1.position() == 100; }, 30'000));
    // The copies were handed over during the sequence and the bar ran to its end without them, so
    // the bar alone does not say that files have been copied.
    ASSERT_EQ(fileWorkers.waiting(), 1u) << "the copies, still held";
    clock.advance(1'000);
    EXPECT_TRUE(dialog().scroller.enabled()) << "the end waits for the copies";
    EXPECT_EQ(dialog().Label5.caption(), "Installiere Ausgewählte Dateien... 0 %");
    EXPECT_EQ(dialog().Label5.bounds(), (ui::Rect{8, 145, 791 - 16, 45})) << "room for the share";
    EXPECT_TRUE(shell.requests().empty()) << "no tool before the script";
    EXPECT_FALSE(fileSystem.fileExists(game + "cleo\\gxthook.cleo"));
    dialog().CancelBtn.click();
    EXPECT_EQ(texts(), std::vector<std::string>{refusalMessage});
    dialogs.forget();

    // The end of the copies comes in three steps: the worker writes the files at once, `runPosted`
    // tells the window without any time passing, and only the next tick starts the tool.
    ASSERT_TRUE(fileWorkers.finishOldest());
    EXPECT_EQ(fileSystem.content(game + "cleo\\gxthook.cleo"), "neu:cleo\\gxthook.cleo");
    clock.runPosted();
    EXPECT_TRUE(shell.requests().empty()) << "the tool waits for the next tick";
    clock.advance(100);
    ASSERT_EQ(shell.requests().size(), 1u);
    clock.advanceUntil([&] { return !dialog().scroller.enabled(); }, 1'000);
    EXPECT_EQ(texts(), (std::vector<std::string>{completedMessage, startQuestion}));
}

// Each case breaks one step and must end with the message about errors, without an offer to start
// the game. The run still goes to its end, so the closing message can name the step that failed.
TEST_F(Run, FailuresAreNeverCalledDone) {
    const struct {
        const char* name;
        std::function<void(testing::InstallDialogFixture&)> setUp;
        std::vector<std::string> atOnce; // parts of the boxes shown during the archive step
        std::string atEnd;               // part of the end message
    } cases[] = {
        {"script.txt cannot be written",
         [](auto& f) { f.fileSystem.refuseWritesIn(app); },
         {"Skriptdatei " + app + "script.txt konnte nicht geschrieben werden"},
         "SparkCS.exe starten"},
        {"SparkCS.exe does not start",
         [](auto& f) { f.shell.failStarts("Die Datei wurde nicht gefunden"); },
         {"SparkCS.exe konnte nicht gestartet werden: Die Datei wurde nicht gefunden"},
         "SparkCS.exe starten"},
        {"the tool fails",
         [](auto& f) {
             // The tool starts and ends normally, and only its exit code tells of the failure. No
             // box appears at once, and the code is named at the end.
             f.shell.programState() = {false, 3, {}};
         },
         {},
         "Fehlercode 3"},
        {"the tool is still working after the bound",
         [](auto& f) {
             // The tool never ends in this case. The installation has to give up waiting by
             // itself, and the 200'000 ms given to `install` leave room for that.
             f.shell.programState() = {true, 0, {}};
         },
         {},
         "arbeitet noch immer"},
        {"a copy fails",
         [](auto& f) { f.fileSystem.markInUse(game + "data\\gta.dat"); },
         {},
         "data\\gta.dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::InstallDialogFixture f;
        f.show();
        f.confirmGame();
        c.setUp(f);
        f.dialog().CheckListBox1.setChecked(0, true);
        f.dialogs.forget();
        // No question is expected, yet an answer lies ready: an offer made in spite of the failure
        // would be declined and would then show up as one box too many.
        f.dialogs.answer(ui::Answer::No);
        f.install(200'000);
        const std::vector<std::string> shown = f.dialogs.texts();
        // The boxes of the archive step plus the closing message: two when the script cannot be
        // written, one when a copy fails.
        ASSERT_EQ(shown.size(), c.atOnce.size() + 1) << "no offer to start the game after a failure";
        for (std::size_t index = 0; index < c.atOnce.size(); ++index)
            EXPECT_TRUE(contains(shown[index], c.atOnce[index])) << shown[index];
        const std::string& end = shown[c.atOnce.size()];
        EXPECT_TRUE(contains(end, "mit Fehlern")) << end;
        EXPECT_TRUE(contains(end, c.atEnd)) << end;
        EXPECT_TRUE(contains(end, installAgainNote)) << end;
        EXPECT_EQ(f.dialog().Label5.caption(), "Installation mit Fehlern");
        // The way "Nein" goes: the dialog closes and the launcher comes back; the game is not started.
        EXPECT_FALSE(f.dialog().visible());
        EXPECT_GT(f.others.launcher.fadesIn, 0);
        EXPECT_FALSE(f.dialog().SAcontroller.enabled());
        // The list may be empty or hold the start of the archive tool, depending on the case; what
        // it may not hold is the game.
        for (const platform::ShellStart& started : f.shell.requests())
            EXPECT_FALSE(contains(started.program, "gta_sa.exe"));
        EXPECT_EQ(f.dialogs.unscripted(), 0);
    }
}

TEST_F(Run, YesStartsTheGameInItsFolderAndTheWatchLooksOnceAtTheNinetiethTick) {
    dialogs.answer(ui::Answer::Yes);
    install();
    EXPECT_EQ(texts(), (std::vector<std::string>{completedMessage, startQuestion, minimisedMessage}));
    // The first request is the archive tool, the second the game.
    ASSERT_EQ(shell.requests().size(), 2u);
    EXPECT_EQ(shell.requests()[1].program, game + "gta_sa.exe");
    EXPECT_EQ(shell.requests()[1].workingFolder, game);
    EXPECT_FALSE(dialog().visible());
    ASSERT_TRUE(dialog().SAcontroller.enabled());
    dialogs.forget();
    // SpinEdit2 counts down by one for each tick of 100 ms: 100 - 89 = 11. The ninetieth tick
    // brings it to 10, and only then does the watch look at the processes.
    clock.advance(89 * 100);
    EXPECT_EQ(dialog().SpinEdit2.value(), 11);
    EXPECT_TRUE(dialogs.shown().empty());
    dialogs.answer(ui::Answer::Yes);
    clock.advance(100);
    EXPECT_EQ(texts(), std::vector<std::string>{helpQuestion});
    EXPECT_TRUE(others.help.shown);
    EXPECT_FALSE(dialog().visible());
    EXPECT_FALSE(dialog().SAcontroller.enabled());
}

TEST_F(Run, TheWatch) {
    const struct {
        const char* name;
        // The first value says whether the list could be read. If it could not, the watch acts as
        // if no game were running. The name is compared without its folder and without regard to
        // case, so D:\X\GTA_SA.EXE counts as the game.
        platform::ProcessSnapshot processes;
        std::vector<ui::Answer> answers;
        std::vector<std::string> shown;
        bool helpShown;
        bool launcherBack;
    } cases[] = {
        {"the game runs", {true, {"C:\\Windows\\explorer.exe", "D:\\X\\GTA_SA.EXE"}}, {}, {}, false, false},
        {"no game, help wanted", {true, {"explorer.exe"}}, {ui::Answer::Yes}, {helpQuestion}, true, false},
        {"no game, back to the menu",
         {true, {}},
         {ui::Answer::No},
         {helpQuestion, mainMenuMessage},
         false,
         true},
        {"no process list", {false, {}}, {ui::Answer::No}, {helpQuestion, mainMenuMessage}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::InstallDialogFixture f;
        f.processes.setSnapshot(c.processes);
        // The watch is switched on directly, without an installation before it, so the case
        // depends only on the process list and the answers.
        f.dialog().SAcontroller.setEnabled(true);
        for (ui::Answer a : c.answers)
            f.dialogs.answer(a);
        // A hundred ticks, ten more than the watch needs, so that a second look or a second
        // question would be noticed.
        f.clock.advance(100 * 100);
        EXPECT_EQ(f.dialogs.texts(), c.shown);
        // With a game found, no box appears and the watch stops one tick later, at 9. Otherwise it
        // stops at 10, in the tick that asks the question.
        EXPECT_EQ(f.dialog().SpinEdit2.value(), c.shown.empty() ? 9 : 10);
        EXPECT_FALSE(f.dialog().SAcontroller.enabled());
        EXPECT_EQ(f.others.help.shown, c.helpShown);
        EXPECT_EQ(f.others.launcher.fadesIn > 0, c.launcherBack) << "faded back in or not";
        EXPECT_EQ(f.dialogs.unscripted(), 0);
    }
}

TEST_F(Run, AGameThatDoesNotStartIsReportedAndHelpOfferedAtOnce) {
    installWithTheGameRefusing("Zugriff verweigert");
    const std::vector<std::string> shown = texts();
    // The first three boxes are not looked at here; the ones that matter are the reason of the
    // failure, the offer of help and the way back to the menu, in this order.
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_TRUE(contains(shown[3], "San Andreas konnte nicht gestartet werden: Zugriff verweigert"))
        << shown[3];
    EXPECT_EQ(shown[4], helpQuestion);
    EXPECT_EQ(shown[5], mainMenuMessage);
    // The watch must stay off: help has been offered already, and a running watch would ask the
    // same question again at its ninetieth tick.
    EXPECT_FALSE(dialog().SAcontroller.enabled());
    EXPECT_GT(others.launcher.fadesIn, 0);
}

} // namespace
} // namespace velmora::install
