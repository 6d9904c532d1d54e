// The installation record and the undo against a game folder in memory: an installation as the dialog runs
// it (record, cleo folders, copies, the archive's originals kept as the tool's exports leave them), then
// what the player did since, then "Deinstallieren": what it puts back, what it leaves and says.

#include "installation/archive_script.h"
#include "installation/checking.h"
#include "installation/cleo_folders.h"
#include "installation/installation_record.h"
#include "installation/kept_entries.h"
#include "installation/sha256.h"
#include "installation/undo.h"
#include "platform/fake/fake_file_system.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>

namespace velmora::install {
namespace {

using platform::FakeFileSystem;
using ::testing::Contains;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::Not;
using Lines = std::vector<std::string>;
// Every path of a tree with its content; folders map to "<Ordner>".
using Snapshot = std::map<std::string, std::string>;

const std::string app = "C:\\Velmora\\";
const std::string game = "D:\\Spiele\\SA\\";
const std::string package = app + "files\\";
const std::string maps = package + "models\\gta3.img\\maps\\";
const std::string kept = game + "Velmora-Sicherung\\models\\gta3.img\\";

TEST(Sha256Test, GivesTheStandardDigests) {
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 56 bytes: the length no longer fits the first block's end.
    EXPECT_EQ(Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(Sha256Hex(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(RecordTest, LinesMergePerPathKeepingTheFirstOriginalAndRefuseWhatTheFormatDoesNotKnow) {
    const std::string a(64, 'a');
    const std::string b(64, 'b');
    const std::string c(64, 'c');
    const RecordContents contents = ParseRecord("Velmora-Installationsprotokoll 1\r\nOrdner\tcleo\r\n"
                                                "Datei\tdata\\gta.dat\t3\t" +
                                                a + "\t" + b +
                                                "\r\n"
                                                "Datei\tcleo\\x.cs\t1\t" +
                                                a +
                                                "\tneu\r\n"
                                                "Eintrag\tandrom.dff\r\nEintrag\tANDROM.DFF\r\n"
                                                "Datei\tDATA\\GTA.DAT\t4\t" +
                                                c + "\tneu\r\n");
    ASSERT_EQ(contents.files.size(), 2u);
    EXPECT_EQ(contents.files[0].size, 4u);
    EXPECT_EQ(contents.files[0].sha256, c);
    EXPECT_EQ(contents.files[0].originalSha256, b);
    EXPECT_EQ(contents.files[1].originalSha256, std::nullopt);
    EXPECT_EQ(contents.folders, Lines{"cleo"});
    EXPECT_EQ(contents.entries, Lines{"androm.dff"});
    EXPECT_TRUE(contents.unreadLines.empty());
    for (const std::string& bad : Lines{"Datei\tx\t1\t" + a, "Datei\tx\teins\t" + a + "\tneu",
                                        "Datei\tx\t1\tzz\tneu", "Ordner\t", "Eintrag", "Kopie\tx"}) {
        EXPECT_EQ(ParseRecord("Velmora-Installationsprotokoll 1\n" + bad + "\n").unreadLines,
                  std::vector<std::size_t>{2})
            << bad;
    }
    EXPECT_EQ(ParseRecord("etwas anderes\n").unreadLines, std::vector<std::size_t>{1});
}

class Game {
public:
    Game() {
        for (const char* file :
             {"data\\gta.dat", "data\\maps\\moonmod.ipl", "data\\maps\\country\\countN2.ipl",
              "data\\maps\\country\\countryN.ipl", "stream.ini", "cleo\\gxthook.cleo", "cleo\\teleport.cs"})
            fs.addFile(package + file, std::string("neu:") + file);
        fs.addFile(maps + "krater.dff", "karte");
        fs.addFile(package + "models\\gta3.img\\shuttle\\androm.dff", "shuttle");
        for (const char* file : {"data\\gta.dat", "data\\maps\\country\\countN2.ipl",
                                 "data\\maps\\country\\countryN.ipl", "stream.ini"})
            fs.addFile(game + file, std::string("alt:") + file);
        fs.addFile(game + "models\\gta3.img", "archiv");
        selection.applicationFolder = app;
        selection.gameFolder = GameFolder(game);
        selection.map = true;
        selection.models[0] = true;
        selection.scripts[0] = true;
        selection.mapFiles = {maps + "krater.dff"};
    }

    // What "Installieren!" does, with the tool's exports as it leaves them: androm.dff was in the archive,
    // krater.dff was not.
    void install() {
        InstallationRecord record(fs, game);
        ASSERT_TRUE(record.opened().ok);
        ASSERT_TRUE(CreateCleoFolders(fs, game, record).ok);
        const CheckingResult result = Checking(fs, selection, &record);
        ASSERT_TRUE(failuresOf(result.report).empty());
        const KeptEntries entries = KeepArchiveOriginals(fs, record, game, result.importLines);
        ASSERT_TRUE(entries.outcome.ok);
        exportLines = entries.exportLines;
        for (const std::string& line : exportLines) {
            if (line.find("androm.dff") != std::string::npos)
                fs.writeFile(kept + "androm.dff", "original androm");
            if (line.find("krater.dff") != std::string::npos)
                fs.writeFile(kept + "krater.dff", "");
        }
    }

    // The game folder's tree.
    Snapshot snapshot() const {
        Snapshot tree;
        for (const std::string& path : fs.paths())
            if (path.starts_with(game))
                tree[path] = fs.content(path).value_or("<Ordner>");
        return tree;
    }

    FakeFileSystem fs;
    InstallSelection selection;
    Lines exportLines;
};

struct UndoCase {
    const char* name;
    std::function<void(Game&)> afterInstall; // what the player or a second installation did
    Lines changed;                           // left alone and named
    std::size_t restored;
    std::size_t removed;
    bool complete;
};

void PrintTo(const UndoCase& c, std::ostream* os) {
    *os << c.name;
}

class UndoTest : public ::testing::TestWithParam<UndoCase> {};

TEST_P(UndoTest, PutsBackWhatTheInstallationWroteAndNamesWhatItLeaves) {
    const UndoCase& c = GetParam();
    Game g;
    const Snapshot before = g.snapshot();
    g.install();
    EXPECT_THAT(g.exportLines, (Lines{ExportLine("krater.dff", kept + "krater.dff"),
                                      ExportLine("androm.dff", kept + "androm.dff")}));
    ASSERT_TRUE(HasInstallationRecord(g.fs, game));
    c.afterInstall(g);
    const UndoFiles files = UndoCopiedFiles(g.fs, game);
    EXPECT_EQ(files.refusal, "");
    EXPECT_EQ(files.changedByPlayer, c.changed);
    EXPECT_TRUE(files.failures.empty());
    EXPECT_EQ(files.restored, c.restored);
    EXPECT_EQ(files.removed, c.removed);
    // The replaced entry is imported back from its original, the added one removed.
    EXPECT_EQ(files.archiveLines, (Lines{DeleteLine("krater.dff"), ImportLine(kept + "androm.dff")}));
    const UndoEnd end = FinishUndo(g.fs, game, files, {});
    EXPECT_EQ(end.complete, c.complete);
    if (c.complete) {
        EXPECT_THAT(end.message, HasSubstr("Velmora wurde entfernt"));
        EXPECT_EQ(g.snapshot(), before) << "the folder as before the installation, no backup folder left";
        return;
    }
    EXPECT_THAT(end.message, AllOf(HasSubstr("nicht vollständig entfernt"), Not(HasSubstr("wurde entfernt")),
                                   HasSubstr("noch einmal auf \"Deinstallieren\"")));
    EXPECT_THAT(end.message,
                AllOf(HasSubstr("stream.ini: Diese Datei wurde seit der Installation verändert und bleibt, "
                                "wie sie ist. Ihr Original liegt in " +
                                game + "Velmora-Sicherung\\stream.ini."),
                      HasSubstr("teleport.cs: Diese Datei wurde seit der Installation verändert und "
                                "bleibt, wie sie ist. Vor der Installation gab es sie nicht.")));
    for (const std::string& changed : c.changed) {
        EXPECT_THAT(end.message,
                    HasSubstr(game + changed + ": Diese Datei wurde seit der Installation verändert"));
        EXPECT_EQ(g.fs.content(game + changed), "vom Spieler") << "never overwritten";
    }
    EXPECT_TRUE(HasInstallationRecord(g.fs, game)) << "the record stays for another undo";
    EXPECT_EQ(g.fs.content(kept + "androm.dff"), "original androm") << "the kept entry stays";
}

INSTANTIATE_TEST_SUITE_P(
    Table, UndoTest,
    ::testing::Values(
        // Replaced: gta.dat, countN2.ipl, countryN.ipl, stream.ini; new: moonmod.ipl, gxthook.cleo,
        // teleport.cs; created: cleo, cleo\text.
        UndoCase{"files new and replaced, entries new and replaced", [](Game&) {}, {}, 4, 3, true},
        UndoCase{"a replaced file and a new file changed by the player",
                 [](Game& g) {
                     g.fs.addFile(game + "stream.ini", "vom Spieler");
                     g.fs.addFile(game + "cleo\\teleport.cs", "vom Spieler");
                 },
                 {"stream.ini", "cleo\\teleport.cs"},
                 3,
                 2,
                 false},
        UndoCase{"a replaced file and a new file removed by the player",
                 [](Game& g) {
                     g.fs.removeFile(game + "stream.ini");
                     g.fs.removeFile(game + "cleo\\teleport.cs");
                 },
                 {},
                 4,
                 2,
                 true},
        UndoCase{"a second installation of newer files over the first",
                 [](Game& g) {
                     g.fs.addFile(package + "data\\gta.dat", "neuer:data\\gta.dat");
                     g.fs.addFile(package + "cleo\\teleport.cs", "neuer:teleport.cs");
                     g.install();
                     EXPECT_TRUE(g.exportLines.empty()) << "the first originals stay";
                     EXPECT_EQ(g.fs.content(game + "Velmora-Sicherung\\data\\gta.dat"), "alt:data\\gta.dat");
                 },
                 {},
                 4,
                 3,
                 true}),
    [](const auto& param) {
        std::string name = param.param.name;
        std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
        return name;
    });

// Every step of an undo can be cut short: what a second undo then finds it completes, and it calls nothing
// the player's that the first one put back.
TEST(InterruptedUndoTest, ASecondUndoFinishesWhatTheFirstLeft) {
    struct Cut {
        const char* name;
        std::function<void(Game&)> firstUndo; // up to where it was cut
    } cuts[] = {
        {"after the files, before the archive tool", [](Game& g) { UndoCopiedFiles(g.fs, game); }},
        {"after some backups were removed",
         [](Game& g) {
             UndoCopiedFiles(g.fs, game);
             g.fs.removeFile(game + "Velmora-Sicherung\\stream.ini");
             g.fs.removeFile(kept + "androm.dff");
         }},
        {"before anything", [](Game&) {}},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.name);
        Game g;
        const Snapshot before = g.snapshot();
        g.install();
        cut.firstUndo(g);
        const UndoFiles files = UndoCopiedFiles(g.fs, game);
        EXPECT_TRUE(files.changedByPlayer.empty());
        EXPECT_TRUE(files.failures.empty());
        const UndoEnd end = FinishUndo(g.fs, game, files, {});
        EXPECT_TRUE(end.complete) << end.message;
        EXPECT_EQ(g.snapshot(), before);
    }
}

// What the record cannot cover is not done: no copy the undo would not know of.
TEST(RecordTest, ACopyThatCannotBeEnteredIsNotMade) {
    Game g;
    g.fs.addFolder(game + "Velmora-Sicherung");
    g.fs.refuseWritesIn(game + "Velmora-Sicherung");
    InstallationRecord record(g.fs, game);
    const CheckingResult result = Checking(g.fs, g.selection, &record);
    const std::vector<InstallFailure> failures = failuresOf(result.report);
    EXPECT_THAT(failures, Contains(Field(&InstallFailure::reason,
                                         HasSubstr("nicht kopiert, weil das Installationsprotokoll nicht "
                                                   "geschrieben werden konnte"))));
    EXPECT_FALSE(g.fs.fileExists(game + "data\\maps\\moonmod.ipl"));
    EXPECT_EQ(g.fs.content(game + "stream.ini"), "alt:stream.ini");
}

// The record keeps gta3.img's size before the first installation and what it imported: the measure of
// an archive grown by more than one installation's worth.
TEST(CompactionTest, AnArchiveGrownByMoreThanTheFirstInstallationsImportsIsRewrittenWhereThereIsRoom) {
    Game g;
    g.install();
    const std::string archive = game + "models\\gta3.img";
    g.fs.addFile(archive, "archiv, noch einmal installiert");
    g.install();
    const UndoFiles files = UndoCopiedFiles(g.fs, game);
    EXPECT_EQ(files.archiveBytesBefore, 6u) << "the first installation's measure";
    EXPECT_EQ(files.importedBytes, 2u * 2048) << "krater.dff and androm.dff, in whole sectors";
    EXPECT_FALSE(NeedsCompaction(g.fs, game, files));
    g.fs.addFile(archive, std::string(6 + 2 * 2048, 'x'));
    EXPECT_FALSE(NeedsCompaction(g.fs, game, files)) << "one installation's worth";
    g.fs.addFile(archive, std::string(6 + 2 * 2048 + 1, 'x'));
    EXPECT_TRUE(NeedsCompaction(g.fs, game, files));
    g.fs.setFreeSpace(1000);
    EXPECT_FALSE(NeedsCompaction(g.fs, game, files)) << "no room for the rewritten copy";
}

TEST(UndoRefusalTest, WithoutARecordOrWithADamagedOneNothingChanges) {
    Game g;
    const Snapshot before = g.snapshot();
    EXPECT_FALSE(HasInstallationRecord(g.fs, game));
    EXPECT_THAT(UndoCopiedFiles(g.fs, game).refusal, HasSubstr("kein lesbares Installationsprotokoll"));
    g.install();
    g.fs.addFile(game + recordPath, "Velmora-Installationsprotokoll 1\r\nDatei\tstream.ini\r\n");
    const Snapshot installed = g.snapshot();
    EXPECT_THAT(UndoCopiedFiles(g.fs, game).refusal, HasSubstr("ist beschädigt (Zeile 2)"));
    EXPECT_EQ(g.snapshot(), installed);
    EXPECT_NE(installed, before);
}

// A failure of the tool, or of a restore, keeps everything an undo needs; the message lists it.
TEST(UndoFailureTest, AFailedArchiveScriptOrARestoreThatFailsKeepsTheRecordAndTheBackups) {
    Game g;
    g.install();
    UndoFiles files = UndoCopiedFiles(g.fs, game);
    const UndoEnd toolFailed =
        FinishUndo(g.fs, game, files, {{"SparkCS.exe, Zeile 2", "Datei nicht gefunden"}});
    EXPECT_FALSE(toolFailed.complete);
    EXPECT_THAT(toolFailed.message, HasSubstr("- SparkCS.exe, Zeile 2: Datei nicht gefunden"));
    EXPECT_TRUE(HasInstallationRecord(g.fs, game));
    EXPECT_EQ(g.fs.content(kept + "androm.dff"), "original androm");

    Game h;
    h.install();
    h.fs.addFile(game + "stream.ini", "neu:stream.ini", platform::attributeReadOnly);
    h.fs.addFile(game + "Velmora-Sicherung\\data\\gta.dat", "eine andere Datei");
    files = UndoCopiedFiles(h.fs, game);
    ASSERT_EQ(files.failures.size(), 2u);
    EXPECT_THAT(files.failures[0].reason, HasSubstr("ist nicht mehr die Originaldatei"));
    EXPECT_EQ(h.fs.content(game + "data\\gta.dat"), "neu:data\\gta.dat") << "no wrong file put in place";
    EXPECT_THAT(files.failures[1].reason, HasSubstr("ließ sich nicht wiederherstellen"));
    EXPECT_FALSE(FinishUndo(h.fs, game, files, {}).complete);
    EXPECT_TRUE(HasInstallationRecord(h.fs, game));
}

} // namespace
} // namespace velmora::install
