// The engine against a package and a game folder in memory: what it copies, saves, imports and reports.

#include "installation/archive_script.h"
#include "installation/checking.h"
#include "installation/installation_record.h"
#include "installation/space_check.h"
#include "installation/work_progress.h"
#include "platform/fake/fake_file_system.h"
#include "platform/file_system_reasons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace velmora::install {
namespace {

using platform::FakeFileSystem;
using Lines = std::vector<std::string>;

// The folder names end in a backslash, so a relative name can be appended directly. archive is a
// folder inside the package that holds the files to import, while backups lies inside the game
// folder and mirrors its relative paths: data\gta.dat is saved as Velmora-Sicherung\data\gta.dat.
const std::string app = "C:\\Velmora\\";
const std::string game = "D:\\Spiele\\SA\\";
const std::string package = app + "files\\";
const std::string archive = package + "models\\gta3.img\\";
const std::string backups = game + "Velmora-Sicherung\\";

// The names the package and the game both have, relative to either folder. Each one must be saved
// before it is replaced. data\maps\moonmod.ipl is left out because the game has no file of that
// name, so there is nothing to save.
const Lines replacedGameFiles{"data\\gta.dat", "data\\maps\\country\\countN2.ipl",
                              "data\\maps\\country\\countryN.ipl", "stream.ini", "cleo\\gxthook.cleo"};

// Prepares a package and a game folder in memory in which a file's content tells its origin:
// "neu:" plus the relative name for the package's file, "alt:" plus the same name for the game's
// own. A test can thus see from the content alone which of the two lies under a name. Nothing is
// selected at the start; each test sets the marks it needs.
class CheckingTest : public ::testing::Test {
protected:
    CheckingTest() {
        for (const char* file :
             {"data\\gta.dat", "data\\maps\\moonmod.ipl", "data\\maps\\country\\countN2.ipl",
              "data\\maps\\country\\countryN.ipl", "stream.ini", "cleo\\gxthook.cleo"}) {
            fs.addFile(package + file, std::string("neu:") + file);
        }
        // The scripts exist in the package only. A script found in the game's cleo folder after a
        // run was therefore copied by that run.
        for (const char* name : cleoScriptNames)
            fs.addFile(package + "cleo\\" + name, std::string("neu:") + name);
        for (const std::string& file : replacedGameFiles)
            fs.addFile(game + file, "alt:" + file);
        fs.addFolder(game + "models");
        selection.applicationFolder = app;
        selection.gameFolder = GameFolder(game);
        // 47 map files in two sub-folders, as the sorted list box holds them.
        for (int i = 1; i <= 47; ++i) {
            // Gives k01 to k24 in maps\krater and m25 to m47 in maps\mond. The padded zero keeps
            // the list sorted by name, since k10 would otherwise come before k2. Only the names
            // are entered in the selection; the files themselves are not in the file system, and a
            // test that needs their sizes has to add them.
            std::string file = archive + (i <= 24 ? "maps\\krater\\k" : "maps\\mond\\m");
            if (i < 10)
                file += '0';
            file += std::to_string(i);
            file += ".dff";
            selection.mapFiles.push_back(file);
        }
    }

    // Runs the engine without a record and without a progress. Tests of those two call Checking
    // directly.
    CheckingResult run() { return Checking(fs, selection); }

    // A missing file gives a marker that no fixture file contains, so a comparison fails with a
    // readable value instead of reading an empty optional.
    std::string content(const std::string& path) const { return fs.content(path).value_or("<fehlt>"); }

    FakeFileSystem fs;
    InstallSelection selection;
};

// Builds the expected script lines from names relative to the package's archive folder, in the
// order given. The comparison with the result is thus one of order as well as of content.
Lines importsOf(std::initializer_list<const char*> files) {
    Lines lines;
    for (const char* file : files)
        lines.push_back(ImportLine(archive + file));
    return lines;
}

// The hook is copied although no component is marked. The package's newer gta.dat stays where it
// is, because it belongs to the map.
TEST_F(CheckingTest, NothingCheckedCopiesOnlyTheHookAndSavesTheGamesOwn) {
    const CheckingResult result = run();
    EXPECT_TRUE(result.importLines.empty());
    EXPECT_EQ(content(game + "cleo\\gxthook.cleo"), "neu:cleo\\gxthook.cleo");
    EXPECT_EQ(content(backups + "cleo\\gxthook.cleo"), "alt:cleo\\gxthook.cleo");
    EXPECT_EQ(content(game + "data\\gta.dat"), "alt:data\\gta.dat");
    // The order of the two steps counts: the game's hook has to be saved before the copy takes its
    // name, or the original would be lost.
    ASSERT_EQ(result.report.steps.size(), 2u);
    EXPECT_EQ(result.report.steps[0].kind, StepKind::backup);
    EXPECT_EQ(result.report.steps[1].kind, StepKind::copy);
    EXPECT_TRUE(failuresOf(result.report).empty());
}

TEST_F(CheckingTest, TheMapImportsEveryMapFileInSortedOrder) {
    selection.map = true;
    const CheckingResult result = run();
    // The expected lines follow the order of the selection's list, so a reordered, missing or
    // doubled import fails the comparison.
    Lines expected;
    for (const std::string& file : selection.mapFiles)
        expected.push_back(ImportLine(file));
    EXPECT_EQ(result.importLines, expected);
    EXPECT_EQ(result.importLines.size(), 47u);
    // Both sides are checked for each name: the package's file in the game folder and the game's
    // former file in the backup folder.
    for (const std::string& file : replacedGameFiles) {
        SCOPED_TRACE(file);
        EXPECT_EQ(content(game + file), "neu:" + file);
        EXPECT_EQ(content(backups + file), "alt:" + file);
    }
    EXPECT_EQ(content(game + "data\\maps\\moonmod.ipl"), "neu:data\\maps\\moonmod.ipl");
    EXPECT_FALSE(fs.fileExists(backups + "data\\maps\\moonmod.ipl")) << "nothing was there to save";
    EXPECT_TRUE(failuresOf(result.report).empty());
}

TEST_F(CheckingTest, ArchiveComponentsImportInTheirFixedOrder) {
    struct Case {
        const char* name;
        std::function<void(InstallSelection&)> choose;
        Lines imports;
        // The texture marks expected in the result. They can differ from those selected, because
        // the engine clears a mark it does not carry out.
        std::array<bool, 5> textures;
    };
    const Case cases[] = {
        {"every model and texture, skin 1",
         [](InstallSelection& s) {
             // Four models give seven lines, as the shuttle has only a .dff here and the other
             // three a .dff and a .txd each. Three textures give eight more: two for the roads,
             // five for the radar and one for the skin.
             s.models = {true, true, true, true};
             s.textures = {true, true, true, false, false};
         },
         importsOf({"shuttle\\androm.dff", "sca\\at400.dff", "sca\\at400.txd", "LRV\\bandito.dff",
                    "LRV\\bandito.txd", "Raumsonde\\cargobob.dff", "Raumsonde\\cargobob.txd",
                    "strassentexturen\\des_n.txd", "strassentexturen\\des_ne.txd", "radar\\radar05.txd",
                    "radar\\radar06.txd", "radar\\radar17.txd", "radar\\radar18.txd", "radar\\radar29.txd",
                    "shuttle\\androm.txd"}),
         {true, true, true, false, false}},
        {"both skins: skin 1 wins and skin 2's mark goes",
         [](InstallSelection& s) {
             // Marks 2 and 3 are the two skins. Both supply an androm.txd, so importing both would
             // enter the same name twice; one line is left and mark 3 comes back false.
             s.textures = {false, false, true, true, false};
         },
         importsOf({"shuttle\\androm.txd"}),
         {false, false, true, false, false}},
        {"skin 2 alone",
         [](InstallSelection& s) {
             // Without mark 2 the second skin is imported from its own sub-folder, and its mark
             // stays.
             s.textures = {false, false, false, true, false};
         },
         importsOf({"shuttle\\skin2\\androm.txd"}),
         {false, false, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the marks of the case before must go first. The file
        // system keeps the hook and its backup from earlier runs, which does not matter here: only
        // import lines and marks are compared.
        selection.models = {};
        selection.textures = {};
        c.choose(selection);
        const CheckingResult result = run();
        EXPECT_EQ(result.importLines, c.imports);
        EXPECT_EQ(result.textures, c.textures);
    }
}

TEST_F(CheckingTest, ScriptsAreCopiedIntoTheCleoFolder) {
    // Marks 1, 4 and 7, with gaps between them, so that a mark applied to a neighbouring name
    // would show.
    selection.scripts = {false, true, false, false, true, false, false, true};
    run();
    // Mark i belongs to name i. The check works both ways: a marked script must be there, and an
    // unmarked one must not.
    for (std::size_t i = 0; i < cleoScriptNames.size(); ++i) {
        const std::string name = cleoScriptNames[i];
        EXPECT_EQ(fs.fileExists(game + "cleo\\" + name), selection.scripts[i]) << name;
    }
}

TEST_F(CheckingTest, LoadScreensAsAFolderCopyEachFileIntoTheGamesFolder) {
    // Two files below models\txd make that name a folder in the package. Only the first has a
    // counterpart in the game, so it alone has something to save.
    fs.addFile(package + "models\\txd\\loadsc1.txd", "neu:1");
    fs.addFile(package + "models\\txd\\loadsc2.txd", "neu:2");
    fs.addFile(game + "models\\txd\\loadsc1.txd", "alt:1");
    // Mark 4 stands for the load screens. They are copied to the game folder, not imported into
    // the archive.
    selection.textures[4] = true;
    const CheckingResult result = run();
    EXPECT_EQ(content(game + "models\\txd\\loadsc1.txd"), "neu:1");
    EXPECT_EQ(content(game + "models\\txd\\loadsc2.txd"), "neu:2");
    EXPECT_EQ(content(backups + "models\\txd\\loadsc1.txd"), "alt:1");
    EXPECT_TRUE(failuresOf(result.report).empty());
}

// A kill at any moment must find every file under its name either untouched or the package's and named
// by the record on the disk: no copy takes its name before its line is written.
class RecordedCopiesTest : public CheckingTest {
protected:
    static constexpr int loadScreens = 40;

    RecordedCopiesTest() {
        // Of the forty screens only number 3 also exists in the game. It is the one that needs a
        // backup; the others are new files there.
        for (int screen = 0; screen < loadScreens; ++screen)
            fs.addFile(package + screenFile(screen), "neu:" + std::to_string(screen));
        fs.addFile(game + screenFile(3), "alt:3");
        selection.map = true;
        selection.textures[4] = true;
    }

    static std::string screenFile(int screen) {
        return "models\\txd\\load" + std::to_string(screen) + ".txd";
    }

    // Searches every path of the file system, so a leftover counts wherever it lies, in the game
    // folder or among the backups.
    bool anyTemporaryLeft() const {
        const Lines paths = fs.paths();
        return std::any_of(paths.begin(), paths.end(),
                           [](const std::string& path) { return path.ends_with(platform::temporarySuffix); });
    }
};

TEST_F(RecordedCopiesTest, NoCopyTakesItsNameBeforeTheRecordOnTheDiskNamesIt) {
    InstallationRecord record(fs, selection.gameFolder);
    std::size_t placed = 0;
    // Called during the run with the destination of each copy. It reads the record from the file
    // system rather than from the record object, so a line held only in memory does not count as
    // written.
    fs.afterCopy([&](std::string_view to) {
        // The backup folder lies inside the game folder, so its copies have to be sorted out by
        // their prefix. Only files placed under the game's own names are held to the rule.
        if (to.starts_with(backups))
            return;
        ++placed;
        const RecordContents onDisk = ParseRecord(fs.content(selection.gameFolder.record()).value_or(""));
        // A failed assertion here leaves the lambda only; the run itself goes on to the next copy.
        ASSERT_EQ(onDisk.damage, "") << to;
        // The record names files relative to the game folder, so the folder's part is cut off:
        // D:\Spiele\SA\stream.ini is looked up as stream.ini.
        EXPECT_TRUE(onDisk.hasFile(to.substr(game.size()))) << to << " replaced before its line was written";
    });
    const CheckingResult result = Checking(fs, selection, &record);
    EXPECT_TRUE(failuresOf(result.report).empty());
    // Makes sure the check above really took place. If the callback were not reached, its
    // expectations would hold without having tested anything. The map's files and the hook add to
    // the count, hence at least forty.
    EXPECT_GE(placed, static_cast<std::size_t>(loadScreens));
    for (int screen = 0; screen < loadScreens; ++screen)
        EXPECT_EQ(content(game + screenFile(screen)), "neu:" + std::to_string(screen));
    EXPECT_EQ(content(backups + screenFile(3)), "alt:3");
    EXPECT_FALSE(anyTemporaryLeft());
}

TEST_F(RecordedCopiesTest, CopiesWhoseLinesCannotBeWrittenAreNotMadeAndLeaveNoTemporaryFile) {
    fs.addFolder(backups);
    // The refusal hits the backups and the record's lines alike. A file with an original then
    // fails at its backup, and a new file at its line in the record.
    fs.refuseWritesIn(backups);
    InstallationRecord record(fs, selection.gameFolder);
    const CheckingResult result = Checking(fs, selection, &record);
    std::size_t notEntered = 0;
    for (const InstallFailure& failure : failuresOf(result.report))
        notEntered += failure.reason.find("Installationsprotokoll") != std::string::npos ? 1 : 0;
    // Forty screens less number 3 give 39. It is a lower bound, since new files of the map can
    // fail for the same reason.
    EXPECT_GE(notEntered, static_cast<std::size_t>(loadScreens - 1))
        << "every load screen but the backed-up one";
    // Screen 3 is exempt because the game had its own file there, whose content is checked below.
    // Under the other names no file may have appeared.
    for (int screen = 0; screen < loadScreens; ++screen)
        EXPECT_FALSE(fs.fileExists(game + screenFile(screen)) && screen != 3) << screen;
    EXPECT_EQ(content(game + screenFile(3)), "alt:3");
    EXPECT_EQ(content(game + "data\\gta.dat"), "alt:data\\gta.dat");
    EXPECT_FALSE(anyTemporaryLeft());
}

TEST_F(CheckingTest, LoadScreensAsAFileAreOneCopy) {
    // Here models\txd is itself a file in the package. The same mark 4 then leads to one copy with
    // one backup, so what the package holds decides between the two forms.
    fs.addFile(package + "models\\txd", "neu:txd");
    fs.addFile(game + "models\\txd", "alt:txd");
    selection.textures[4] = true;
    const CheckingResult result = run();
    EXPECT_EQ(content(game + "models\\txd"), "neu:txd");
    EXPECT_EQ(content(backups + "models\\txd"), "alt:txd");
    EXPECT_TRUE(failuresOf(result.report).empty());
}

TEST_F(CheckingTest, FailedCopiesAreRecordedWithTheirReasonAndTheRunGoesOn) {
    struct Case {
        const char* name;
        // Changes the file system just before the run, so that exactly the situation named by the
        // case is met.
        std::function<void(FakeFileSystem&)> arrange;
        InstallFailure failure;
    };
    const Case cases[] = {
        {"write-protected destination",
         [](FakeFileSystem& f) { f.addFile(game + "data\\gta.dat", "alt:data\\gta.dat", 0x1); },
         {"Kopieren von " + package + "data\\gta.dat nach " + game + "data\\gta.dat",
          platform::reasons::accessDenied}},
        {"missing source",
         [](FakeFileSystem& f) { f.removeFile(package + "stream.ini"); },
         {"Kopieren von " + package + "stream.ini nach " + game + "stream.ini",
          platform::reasons::fileNotFound}},
        {"destination in use",
         [](FakeFileSystem& f) { f.markInUse(game + "stream.ini"); },
         {"Kopieren von " + package + "stream.ini nach " + game + "stream.ini", platform::reasons::inUse}},
        {"no backup, no replacement",
         [](FakeFileSystem& f) { f.refuseWritesIn(backups + "data"); },
         {"Sichern von " + game + "data\\gta.dat nach " + backups + "data\\gta.dat",
          platform::reasons::accessDenied}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before the case changes anything and put back at the end of the loop. Without it a
        // later case would meet the files already replaced, the backups already made and the
        // obstacle of the case before.
        FakeFileSystem before = fs;
        c.arrange(fs);
        selection.map = true;
        const CheckingResult result = run();
        const auto failures = failuresOf(result.report);
        ASSERT_FALSE(failures.empty());
        // Only the first failure is compared, because one cause can bring a second: a failed
        // backup is followed by the replacement left undone.
        EXPECT_EQ(failures.front(), c.failure);
        EXPECT_EQ(content(game + "cleo\\gxthook.cleo"), "neu:cleo\\gxthook.cleo") << "the run stopped";
        // The import lines do not depend on the copies, so all 47 are there although a copy
        // failed.
        EXPECT_EQ(result.importLines.size(), 47u);
        fs = before;
    }
}

TEST_F(CheckingTest, AFileWhoseBackupFailsIsNotReplaced) {
    // Covers the saved files below data only. moonmod.ipl belongs there too, but has no original
    // in the game and so needs no backup; it adds no failure.
    fs.refuseWritesIn(backups + "data");
    selection.map = true;
    const auto failures = failuresOf(run().report);
    // gta.dat and the two country files: each backup fails, and so each replacement is left undone.
    ASSERT_EQ(failures.size(), 6u);
    for (const std::string file :
         {"data\\gta.dat", "data\\maps\\country\\countN2.ipl", "data\\maps\\country\\countryN.ipl"}) {
        EXPECT_EQ(content(game + file), "alt:" + file);
    }
    // The failures come in pairs: entry 0 is the failed backup of gta.dat and entry 1 its
    // replacement, with the reason that points back to the backup. Three files thus give the six
    // counted above.
    EXPECT_EQ(failures[1].reason, "nicht ersetzt, weil die vorhandene Datei nicht gesichert werden konnte");
    EXPECT_EQ(content(game + "stream.ini"), "neu:stream.ini") << "the backups outside data\\ work";
}

TEST_F(CheckingTest, ASecondInstallationKeepsTheFirstBackup) {
    selection.map = true;
    run();
    // A third content, so the second run's copy can be told from the first one's.
    fs.addFile(package + "data\\gta.dat", "neuer:data\\gta.dat");
    const CheckingResult second = run();
    EXPECT_EQ(content(game + "data\\gta.dat"), "neuer:data\\gta.dat");
    // At the second run the game folder holds the package's earlier file. Saving that over the
    // first backup would destroy the only copy of the game's own.
    EXPECT_EQ(content(backups + "data\\gta.dat"), "alt:data\\gta.dat");
    EXPECT_TRUE(
        std::none_of(second.report.steps.begin(), second.report.steps.end(), [](const InstallStep& s) {
            return s.kind == StepKind::backup && s.source == game + "data\\gta.dat";
        }));
}

TEST_F(CheckingTest, AnotherInstallationSavesNoneOfTheModsOwnFiles) {
    // As after a run whose archive step failed: the files are the package's, the game's own are saved.
    selection.map = true;
    selection.scripts.fill(true);
    run();
    // The first run has put moonmod.ipl and the scripts into the game folder, so the second finds
    // files under those names. Taken for the game's own, they would be saved and later pass for
    // originals. No record is handed over, so the engine has to tell them apart without one.
    const CheckingResult again = run();
    EXPECT_TRUE(failuresOf(again.report).empty());
    EXPECT_TRUE(std::none_of(again.report.steps.begin(), again.report.steps.end(),
                             [](const InstallStep& s) { return s.kind == StepKind::backup; }));
    EXPECT_FALSE(fs.fileExists(backups + "data\\maps\\moonmod.ipl"));
    for (const char* name : cleoScriptNames)
        EXPECT_FALSE(fs.fileExists(backups + "cleo\\" + name)) << name;
    for (const std::string& file : replacedGameFiles)
        EXPECT_EQ(content(backups + file), "alt:" + file);
}

TEST_F(CheckingTest, MapProblemsAreFailuresNotSilence) {
    selection.map = true;
    // The second name contains a quotation mark and a line break. Written into the script as it
    // stands, it would end its own line and leave the rest as a line of its own. It is refused
    // with one failure, while the ordinary name before it is still imported.
    selection.mapFiles = {archive + "maps\\a.dff", archive + "maps\\b\"\r\n-close.dff"};
    auto result = run();
    EXPECT_EQ(result.importLines, (Lines{ImportLine(archive + "maps\\a.dff")}));
    auto failures = failuresOf(result.report);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].reason.find("Anführungszeichen"), std::string::npos);

    // A marked map with an empty list would otherwise leave no import and no message, and look
    // like a success.
    selection.mapFiles.clear();
    result = run();
    failures = failuresOf(result.report);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].reason, "der Ordner enthält keine Kartendateien");
}

// A run killed while it copied leaves the copy's temporary file, never a part of a file under the final
// name; the next run removes it and makes the backup from the game's own file.
TEST_F(CheckingTest, TemporaryFilesOfAnInterruptedRunAreRemovedAndNeverTakenForBackups) {
    const std::string temporary(platform::temporarySuffix);
    // Leftovers beside final names on both sides, in the game folder and among the backups. Their
    // content differs from both "neu:" and "alt:", so a backup or copy made from one of them would
    // be noticed.
    const Lines leftovers{backups + "data\\gta.dat" + temporary, game + "data\\gta.dat" + temporary,
                          game + "stream.ini" + temporary, game + "cleo\\gxthook.cleo" + temporary,
                          backups + "data\\maps\\country\\countN2.ipl" + temporary};
    for (const std::string& leftover : leftovers)
        fs.addFile(leftover, "abgebrochen");
    // A neighbour of gta.dat with another ending. It must survive, so the clean-up may not go by
    // the beginning of the name alone.
    fs.addFile(game + "data\\gta.dat.bak", "des Spielers");
    selection.map = true;
    const CheckingResult result = run();
    for (const std::string& leftover : leftovers)
        EXPECT_FALSE(fs.fileExists(leftover)) << leftover;
    // The backup comes from the game's whole file, not from the unfinished one that lay beside it.
    EXPECT_EQ(content(backups + "data\\gta.dat"), "alt:data\\gta.dat");
    EXPECT_EQ(content(backups + "data\\maps\\country\\countN2.ipl"), "alt:data\\maps\\country\\countN2.ipl");
    EXPECT_EQ(content(game + "data\\gta.dat.bak"), "des Spielers") << "only our own temporary files go";
    EXPECT_TRUE(failuresOf(result.report).empty());

    // The second part: a leftover that cannot be removed. It is reported once, with the reason of
    // the file system, and brings no further failure for stream.ini itself.
    fs.addFile(game + "stream.ini" + temporary, "abgebrochen");
    fs.markInUse(game + "stream.ini" + temporary);
    const auto failures = failuresOf(run().report);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].what, "Entfernen der unvollständigen Datei " + game + "stream.ini" + temporary +
                                    " einer abgebrochenen Installation");
    EXPECT_EQ(failures[0].reason, platform::reasons::inUse);
}

// Adds up the fixture's file sizes. As the content is the prefix plus the name, "alt:" and
// stream.ini give 4 + 10 = 14 bytes.
std::uint64_t sizesOf(const Lines& files, const std::string& prefix) {
    std::uint64_t bytes = 0;
    for (const std::string& file : files)
        bytes += (prefix + file).size();
    return bytes;
}

TEST_F(CheckingTest, TheSpaceNeededCountsCopiesFirstBackupsAndArchiveSectorsWithoutChangingAnything) {
    selection.map = true;
    for (const std::string& file : selection.mapFiles)
        fs.addFile(file, std::string(3000, 'k')); // two sectors each
    const std::vector<std::string> before = fs.paths();
    // Only a forecast: the paths and the content checked next must be as before, so it may neither
    // create the backup folder nor copy a file.
    const SpaceNeed need = NeededSpace(fs, selection);
    EXPECT_EQ(fs.paths(), before);
    EXPECT_EQ(content(game + "data\\gta.dat"), "alt:data\\gta.dat");
    // Six files are copied but only five saved, because moonmod.ipl has no original. The hook is
    // counted although it was not marked.
    const Lines copied{
        "data\\maps\\moonmod.ipl",           "data\\gta.dat", "data\\maps\\country\\countN2.ipl",
        "data\\maps\\country\\countryN.ipl", "stream.ini",    "cleo\\gxthook.cleo"};
    EXPECT_EQ(need.copies, sizesOf(copied, "neu:"));
    // 47 files of two sectors make 94 sectors for the originals. The archive's growth is the same
    // 94 plus one for its records, 95 in all.
    EXPECT_EQ(need.backups, sizesOf(replacedGameFiles, "alt:") + 47u * 2 * archiveSector)
        << "and the archive's originals, as large as what replaces them";
    EXPECT_EQ(need.archiveGrowth, 47u * 2 * archiveSector + archiveSector) << "and one sector of records";
    // The margin is a fixed part plus a tenth of the three sums together, in whole bytes as the
    // division rounds down.
    EXPECT_EQ(need.margin, spaceMarginBytes + (need.copies + need.backups + need.archiveGrowth) / 10);

    // Makes the first backups of the five game files. The archive's originals are not saved by
    // this run, so the loop below enters them by hand.
    run();
    // Saved originals lie directly in models\gta3.img under their bare names, so the path is cut
    // after its last backslash: maps\krater\k01.dff becomes k01.dff. Empty files suffice, as it is
    // their presence that counts.
    for (const std::string& file : selection.mapFiles)
        fs.addFile(game + "Velmora-Sicherung\\models\\gta3.img\\" + file.substr(file.find_last_of('\\') + 1),
                   "");
    EXPECT_EQ(NeededSpace(fs, selection).backups, 0u) << "the first backups are kept, none is made again";
}

TEST_F(CheckingTest, TheProgressCountsTheBytesThePlanForesees) {
    selection.map = true;
    selection.scripts[0] = true;
    // The map files are not in the file system here, so the forecast holds no sectors for the
    // archive. What remains is what Checking itself copies, which is why the two sums can be equal
    // at the end.
    const SpaceNeed need = NeededSpace(fs, selection);
    WorkProgress progress;
    progress.begin(need.copies + need.backups);
    EXPECT_EQ(progress.now().percent(), 0);
    Checking(fs, selection, nullptr, &progress);
    const WorkProgress::Now now = progress.now();
    // Every byte announced must have been counted once. A step planned but not counted would leave
    // the share below 100, and one counted twice would exceed the sum.
    EXPECT_EQ(now.doneBytes, need.copies + need.backups);
    EXPECT_EQ(now.percent(), 100);
    EXPECT_EQ(now.file, "cleo\\gxthook.cleo") << "the last copy";
}

// The real file system's copy tells its progress from inside its loop; this one notes the share after
// every piece the fake's copy hands over, as the dialog's tick would see it.
class PieceWatchingFileSystem final : public platform::FileSystem {
public:
    // Keeps references only; the file system and the progress have to outlive this object.
    PieceWatchingFileSystem(FakeFileSystem& real, const WorkProgress& progress)
        : real_(real)
        , progress_(progress) {}

    std::vector<std::uint64_t> seen; // done bytes after each piece copied

    // The one call that does more than pass on its arguments. It wraps the caller's callback, so
    // the engine's own counting goes on as usual and can be observed.
    platform::FileOutcome copyFileWatched(std::string_view from, std::string_view to,
                                          const platform::CopyWatch& watch) override {
        // A copy of the whole watch, of which only the callback is exchanged; whatever else the
        // caller set reaches the real copy unchanged.
        platform::CopyWatch noting = watch;
        noting.copied = [&](std::string_view piece) {
            // The caller may have set no callback, and an empty one must not be called. If there
            // is one, it runs first, so the number noted next already includes this piece.
            if (watch.copied)
                watch.copied(piece);
            seen.push_back(progress_.now().doneBytes);
        };
        return real_.copyFileWatched(from, to, noting);
    }
    std::vector<platform::FoundEntry> list(std::string_view pattern) override { return real_.list(pattern); }
    bool fileExists(std::string_view path) override { return real_.fileExists(path); }
    bool folderExists(std::string_view path) override { return real_.folderExists(path); }
    platform::FileOutcome createFolder(std::string_view path) override { return real_.createFolder(path); }
    platform::FileOutcome writeFile(std::string_view path, std::string_view bytes) override {
        return real_.writeFile(path, bytes);
    }
    platform::FileOutcome writeInPlace(std::string_view path, std::uint64_t offset,
                                       std::string_view bytes) override {
        return real_.writeInPlace(path, offset, bytes);
    }
    std::optional<std::string> readFile(std::string_view path) override { return real_.readFile(path); }
    bool readPieces(std::string_view path, const std::function<void(std::string_view)>& consume) override {
        return real_.readPieces(path, consume);
    }
    platform::FileOutcome removeFile(std::string_view path) override { return real_.removeFile(path); }
    platform::FileOutcome removeFolder(std::string_view path) override { return real_.removeFolder(path); }
    platform::FileOutcome checkWritable(std::string_view path) override { return real_.checkWritable(path); }
    std::optional<std::uint64_t> fileSize(std::string_view path) override { return real_.fileSize(path); }
    std::optional<std::uint64_t> freeSpace(std::string_view folder) override {
        return real_.freeSpace(folder);
    }

private:
    FakeFileSystem& real_;
    const WorkProgress& progress_;
};

TEST_F(CheckingTest, TheProgressMovesWithinALargeFileByTheBytesCopied) {
    constexpr std::size_t pieces = 40;
    // Both files are an exact multiple of the piece size, so each piece is full and the expected
    // numbers need no rest. The game's file is just as large, which gives its backup forty pieces
    // too.
    fs.addFile(package + "data\\gta.dat", std::string(pieces * FakeFileSystem::readPiece, 'g'));
    fs.addFile(game + "data\\gta.dat", std::string(pieces * FakeFileSystem::readPiece, 'a'));
    selection.map = true;
    WorkProgress progress;
    PieceWatchingFileSystem watching(fs, progress);
    // The forecast also goes through the watching file system. It copies nothing, so the first
    // entry in seen comes from the run itself.
    const SpaceNeed need = NeededSpace(watching, selection);
    progress.begin(need.copies + need.backups);
    Checking(watching, selection, nullptr, &progress);
    // The map's first copy is moonmod.ipl, one piece; then gta.dat is backed up and copied, forty pieces
    // each.
    ASSERT_GE(watching.seen.size(), 1 + 2 * pieces);
    const std::uint64_t start = watching.seen[0];
    // Pieces 1 to 40 belong to the backup and 41 to 80 to the copy. One formula covers both, so
    // the count must neither jump nor start again between them: entry 41 is start plus 41 pieces.
    for (std::size_t piece = 1; piece <= 2 * pieces; ++piece)
        EXPECT_EQ(watching.seen[piece], start + piece * FakeFileSystem::readPiece) << "piece " << piece;
    EXPECT_EQ(progress.now().doneBytes, need.copies + need.backups);
    EXPECT_EQ(progress.now().percent(), 100);
}

TEST_F(CheckingTest, AfterAStopNoFurtherFileIsTouched) {
    selection.map = true;
    WorkProgress progress;
    // Set before the run begins, so already the first file must be left alone.
    progress.stop();
    const std::vector<std::string> before = fs.paths();
    const CheckingResult result = Checking(fs, selection, nullptr, &progress);
    // Import steps are allowed, since they only add lines to the script and change no file.
    EXPECT_TRUE(std::none_of(result.report.steps.begin(), result.report.steps.end(),
                             [](const InstallStep& step) { return step.kind != StepKind::import; }))
        << "no copy and no backup";
    // The same paths also mean that no backup folder was created. A replaced file would keep its
    // path, so the content is checked as well.
    EXPECT_EQ(fs.paths(), before);
    EXPECT_EQ(content(game + "data\\gta.dat"), "alt:data\\gta.dat");
}

// The program closed between two files: the file at hand is finished, none after it is begun, and the
// log's line names the last one done.
TEST_F(CheckingTest, AStopDuringTheCopiesEndsAfterTheFileAtHandAndTheLogLineNamesIt) {
    selection.map = true;
    selection.scripts[0] = true;
    const FakeFileSystem before = fs;
    // An uninterrupted run on a copy of the same state supplies the full list of steps, against
    // which the stopped run is measured below.
    FakeFileSystem whole = fs;
    const CheckingResult all = Checking(whole, selection);
    WorkProgress progress;
    std::vector<std::string> copied;
    int gameFiles = 0;
    fs.afterCopy([&](std::string_view to) {
        // The view is turned into a string of its own, because the names are still needed after
        // the run.
        copied.emplace_back(to);
        // Backups do not count, so the stop comes right after the second file placed in the game
        // folder, once its copy is finished.
        if (!copied.back().starts_with(backups) && ++gameFiles == 2)
            progress.stop();
    });
    Checking(fs, selection, nullptr, &progress);
    ASSERT_EQ(gameFiles, 2) << "nothing copied after the stop";
    EXPECT_FALSE(copied.back().starts_with(backups)) << "the file whose backup was made is copied too";
    EXPECT_EQ(content(copied.back()), "neu:" + copied.back().substr(game.size()));
    const std::string line = EndedWithTheProgramLine(GameFolder(game), progress.now());
    EXPECT_NE(line.find("nach " + copied.back() + ";"), std::string::npos) << line;
    std::size_t later = 0;
    for (const InstallStep& step : all.report.steps) {
        // Leaves the copies that the full run made and the stopped one did not. Each of these
        // destinations must be as before; a file that did not exist then must still be missing, as
        // two empty optionals compare equal.
        if (step.kind != StepKind::copy ||
            std::find(copied.begin(), copied.end(), step.destination) != copied.end())
            continue;
        ++later;
        EXPECT_EQ(fs.content(step.destination), before.content(step.destination)) << step.destination;
    }
    // Without a remaining file the loop would have compared nothing.
    EXPECT_GT(later, 0u) << "the stop came before the last file";
}

TEST_F(CheckingTest, TooLittleSpaceIsRefusedWithTheFiguresAndEnoughIsNot) {
    selection.map = true;
    const std::uint64_t total = NeededSpace(fs, selection).total();
    // One byte too few is refused, while exactly the total is accepted further down. The limit
    // itself thus counts as enough.
    fs.setFreeSpace(total - 1);
    // The result holds the text for the user if the installation is refused and is empty if it may
    // go ahead.
    const std::optional<std::string> refused = SpaceRefusal(fs, selection, NeededSpace(fs, selection));
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find("Auf dem Laufwerk des Spielordners " + game + " ist nicht genug Platz frei"),
              std::string::npos)
        << *refused;
    EXPECT_NE(refused->find("Es wurde nichts verändert."), std::string::npos);
    fs.setFreeSpace(total);
    EXPECT_FALSE(SpaceRefusal(fs, selection, NeededSpace(fs, selection)));
    fs.setFreeSpace(std::nullopt);
    EXPECT_FALSE(SpaceRefusal(fs, selection, NeededSpace(fs, selection)))
        << "a drive that does not say is not refused on a guess";
}

} // namespace
} // namespace velmora::install
