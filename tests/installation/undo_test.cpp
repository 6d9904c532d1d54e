// The installation record and the undo against a game folder in memory: an installation as the dialog runs
// it (record, cleo folders, copies, the archive's originals kept and the imports made by the archive tool's
// stand-in), then what the player did since, then "Deinstallieren": what it puts back, what it leaves and
// says.

#include "installation/archive_script.h"
#include "installation/checking.h"
#include "installation/cleo_folders.h"
#include "installation/installation_record.h"
#include "installation/kept_entries.h"
#include "installation/sha256.h"
#include "installation/undo.h"
#include "installation/work_progress.h"
#include "platform/fake/fake_file_system.h"
#include "tests/support/fake_archive_tool.h"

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
using velmora::testing::FakeArchiveTool;
using velmora::testing::InSectors;
using Lines = std::vector<std::string>;
// Every path of a tree with its content; folders map to "<Ordner>".
using Snapshot = std::map<std::string, std::string>;

const std::string app = "C:\\Velmora\\";
const std::string game = "D:\\Spiele\\SA\\";
const GameFolder gameFolder(game);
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

// A record of the first format (no entry hashes, no closing line) is still read, and its lines merge per
// path as they always did.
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
                                                "Eintrag\tandrom.dff\r\nEintrag\tANDROM.DFF\t" +
                                                c +
                                                "\r\n"
                                                "Datei\tDATA\\GTA.DAT\t4\t" +
                                                c + "\tneu\r\n");
    EXPECT_EQ(contents.damage, "");
    ASSERT_EQ(contents.files.size(), 2u);
    EXPECT_EQ(contents.files[0].size, 4u);
    EXPECT_EQ(contents.files[0].sha256, c);
    EXPECT_EQ(contents.files[0].originalSha256, b);
    EXPECT_EQ(contents.files[1].originalSha256, std::nullopt);
    EXPECT_EQ(contents.folders, Lines{"cleo"});
    ASSERT_EQ(contents.entries.size(), 1u);
    EXPECT_EQ(contents.entries[0].name, "androm.dff");
    EXPECT_EQ(contents.entries[0].sha256, c) << "the last import's bytes count";
    for (const std::string& bad :
         Lines{"Datei\tx\t1\t" + a, "Datei\tx\teins\t" + a + "\tneu", "Datei\tx\t1\tzz\tneu", "Ordner\t",
               "Eintrag", "Eintrag\tx\tzz", "Kopie\tx"}) {
        EXPECT_EQ(ParseRecord("Velmora-Installationsprotokoll 1\n" + bad + "\n").damage,
                  "ist beschädigt (Zeile 2)")
            << bad;
    }
    EXPECT_EQ(ParseRecord("etwas anderes\n").damage, "ist beschädigt (Zeile 1)");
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
        // androm.dff is in the archive, krater.dff is not.
        tool.entries["androm.dff"] = InSectors("original androm");
        selection.applicationFolder = app;
        selection.gameFolder = GameFolder(game);
        selection.map = true;
        selection.models[0] = true;
        selection.scripts[0] = true;
        selection.mapFiles = {maps + "krater.dff"};
    }

    // What "Installieren!" does, the tool's run included.
    void install() {
        InstallationRecord record(fs, gameFolder);
        ASSERT_TRUE(record.opened().ok) << record.opened().reason;
        ASSERT_TRUE(CreateCleoFolders(fs, gameFolder, record).ok);
        const CheckingResult result = Checking(fs, selection, &record);
        ASSERT_TRUE(failuresOf(result.report).empty());
        const KeptEntries entries = KeepArchiveOriginals(fs, record, gameFolder, result.importLines);
        ASSERT_TRUE(entries.outcome.ok) << entries.outcome.reason;
        exportLines = entries.exportLines;
        Lines lines = exportLines;
        lines.insert(lines.end(), result.importLines.begin(), result.importLines.end());
        run(lines);
    }

    void run(const Lines& lines) {
        std::string script;
        for (const std::string& line : lines)
            script += line + "\r\n";
        tool.run(fs, script);
    }

    // "Deinstallieren" up to the end of the archive's script, as the dialog runs it: the files, the entries
    // exported and compared, the script.
    UndoFiles undoArchive() {
        UndoFiles files = UndoCopiedFiles(fs, gameFolder);
        if (const Lines exports = EntryCheckLines(fs, gameFolder, files); !exports.empty()) {
            run(exports);
            UndoEntries(fs, gameFolder, files);
        }
        run(files.archiveLines);
        return files;
    }

    // The game folder's tree and the archive's entries ("gta3.img:<name>").
    Snapshot snapshot() const {
        Snapshot tree;
        for (const std::string& path : fs.paths())
            if (path.starts_with(game))
                tree[path] = fs.content(path).value_or("<Ordner>");
        for (const auto& [name, bytes] : tool.entries)
            tree["gta3.img:" + name] = bytes;
        return tree;
    }

    FakeFileSystem fs;
    FakeArchiveTool tool;
    InstallSelection selection;
    Lines exportLines;
};

Snapshot filesOf(const Snapshot& tree) {
    Snapshot files;
    for (const auto& [path, content] : tree)
        if (content != "<Ordner>")
            files.emplace(path, content);
    return files;
}

struct UndoCase {
    const char* name;
    std::function<void(Game&)> afterInstall; // what the player or a second installation did
    Lines changed;                           // snapshot keys the player's, left as they are
    Lines originalsKept;                     // their originals, left in the backup folder
    Lines told;                              // parts of the message
    std::size_t restored;
    std::size_t removed;
    Lines archiveLines;
};

void PrintTo(const UndoCase& c, std::ostream* os) {
    *os << c.name;
}

class UndoTest : public ::testing::TestWithParam<UndoCase> {};

const Lines bothEntriesBack{DeleteLine("krater.dff"), ImportLine(kept + "androm.dff")};

TEST_P(UndoTest, PutsBackWhatTheInstallationWroteAndLeavesWhatThePlayerChanged) {
    const UndoCase& c = GetParam();
    Game g;
    const Snapshot before = g.snapshot();
    g.install();
    EXPECT_THAT(g.exportLines, (Lines{ExportLine("krater.dff", kept + "krater.dff"),
                                      ExportLine("androm.dff", kept + "androm.dff")}));
    ASSERT_TRUE(HasInstallationRecord(g.fs, gameFolder));
    c.afterInstall(g);
    const Snapshot left = g.snapshot();
    const UndoFiles files = g.undoArchive();
    EXPECT_EQ(files.refusal, "");
    EXPECT_TRUE(files.failures.empty());
    EXPECT_EQ(files.restored, c.restored);
    EXPECT_EQ(files.removed, c.removed);
    EXPECT_EQ(files.archiveLines, c.archiveLines);
    const UndoEnd end = FinishUndo(g.fs, gameFolder, files, {});
    EXPECT_TRUE(end.complete) << "what the player changed is theirs, not a failure";
    EXPECT_THAT(end.message, AllOf(HasSubstr("Velmora wurde entfernt"), Not(HasSubstr("Behebe")),
                                   Not(HasSubstr("noch einmal"))));
    EXPECT_FALSE(HasInstallationRecord(g.fs, gameFolder));
    for (const std::string& part : c.told)
        EXPECT_THAT(end.message, HasSubstr(part));
    if (c.changed.empty()) {
        EXPECT_THAT(end.message, HasSubstr("Der Spielordner ist wieder so wie vor der Installation."));
        EXPECT_EQ(g.snapshot(), before) << "the folder and the archive as before, no backup folder left";
        return;
    }
    EXPECT_THAT(end.message,
                AllOf(HasSubstr("Was du seit der Installation verändert hast, bleibt, wie es ist:"),
                      Not(HasSubstr("Der Spielordner ist wieder so")),
                      HasSubstr("Alles andere ist wieder so wie vor der Installation.")));
    Snapshot expected = filesOf(before);
    for (const Lines* theirs : {&c.changed, &c.originalsKept})
        for (const std::string& key : *theirs)
            expected[key] = left.at(key);
    EXPECT_EQ(filesOf(g.snapshot()), expected) << "everything else as before";
}

INSTANTIATE_TEST_SUITE_P(
    Table, UndoTest,
    ::testing::Values(
        // Replaced: gta.dat, countN2.ipl, countryN.ipl, stream.ini; new: moonmod.ipl, gxthook.cleo,
        // teleport.cs; created: cleo, cleo\text. Entries: androm.dff replaced, krater.dff added.
        UndoCase{"files new and replaced, entries new and replaced",
                 [](Game&) {},
                 {},
                 {},
                 {},
                 4,
                 3,
                 bothEntriesBack},
        UndoCase{
            "a replaced file and a new file changed by the player",
            [](Game& g) {
                g.fs.addFile(game + "stream.ini", "vom Spieler");
                g.fs.addFile(game + "cleo\\teleport.cs", "vom Spieler");
            },
            {game + "stream.ini", game + "cleo\\teleport.cs"},
            {game + "Velmora-Sicherung\\stream.ini"},
            {"\n- " + game + "stream.ini (das Original liegt in " + game + "Velmora-Sicherung\\stream.ini)",
             "\n- " + game + "cleo\\teleport.cs (vor der Installation gab es das nicht)",
             "Der Ordner " + game +
                 "cleo bleibt, weil noch Dateien darin liegen, die du hineingelegt oder verändert hast."},
            3,
            2,
            bothEntriesBack},
        UndoCase{"a replaced entry and an added entry changed by the player with another tool",
                 [](Game& g) {
                     g.tool.entries["androm.dff"] = InSectors("vom Spieler");
                     g.tool.entries["krater.dff"] = InSectors("vom Spieler");
                 },
                 {"gta3.img:androm.dff", "gta3.img:krater.dff"},
                 {kept + "androm.dff"},
                 {"\n- androm.dff in gta3.img (das Original liegt in " + kept + "androm.dff)",
                  "\n- krater.dff in gta3.img (vor der Installation gab es das nicht)",
                  "0 Einträge in gta3.img zurückgesetzt"},
                 4,
                 3,
                 {}},
        UndoCase{"a replaced file, a new file and a replaced entry removed by the player",
                 [](Game& g) {
                     g.fs.removeFile(game + "stream.ini");
                     g.fs.removeFile(game + "cleo\\teleport.cs");
                     g.tool.entries.erase("androm.dff");
                 },
                 {},
                 {},
                 {},
                 4,
                 2,
                 bothEntriesBack},
        UndoCase{"a second installation of newer files and entries over the first",
                 [](Game& g) {
                     g.fs.addFile(package + "data\\gta.dat", "neuer:data\\gta.dat");
                     g.fs.addFile(package + "cleo\\teleport.cs", "neuer:teleport.cs");
                     g.fs.addFile(package + "models\\gta3.img\\shuttle\\androm.dff", "neuer shuttle");
                     g.install();
                     EXPECT_TRUE(g.exportLines.empty()) << "the first originals stay";
                     EXPECT_EQ(g.fs.content(game + "Velmora-Sicherung\\data\\gta.dat"), "alt:data\\gta.dat");
                 },
                 {},
                 {},
                 {},
                 4,
                 3,
                 bothEntriesBack}),
    [](const auto& param) {
        std::string name = param.param.name;
        std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
        return name;
    });

// The record as the first format wrote it: its old first line, entries without hashes, no closing line.
void toFirstFormat(std::string& text) {
    text.replace(0, text.find('\r'), "Velmora-Installationsprotokoll 1");
    text.erase(text.find("Ende\t"));
    for (std::size_t entry = text.find("Eintrag\t"); entry != std::string::npos;
         entry = text.find("Eintrag\t", entry + 1)) {
        const std::size_t hash = text.find('\t', entry + 8);
        text.erase(hash, text.find('\r', hash) - hash);
    }
}

// The record as it may be found: whole, cut by a crash or an editor at a line's end or inside one, or
// edited. Only a whole record is acted on; any other changes nothing, and no installation appends to it.
TEST(RecordStateTest, OnlyAWholeRecordIsUndoneAndAppendedTo) {
    const auto withoutLast = [](std::string& text, int lines) {
        for (int line = 0; line <= lines; ++line)
            text.erase(text.rfind('\n', text.size() - 2) + 1);
    };
    struct State {
        const char* name;
        std::function<void(std::string&)> change;
        const char* damage; // empty: read
    } states[] = {
        {"whole", [](std::string&) {}, ""},
        {"the closing line cut off", [&](std::string& text) { withoutLast(text, 0); },
         "ist unvollständig: seine Schlusszeile fehlt"},
        {"cut after the last entry but one", [&](std::string& text) { withoutLast(text, 1); },
         "ist unvollständig: seine Schlusszeile fehlt"},
        {"cut inside a line", [](std::string& text) { text.resize(text.size() - 10); },
         "ist beschädigt (Zeile"},
        {"a hash edited",
         [](std::string& text) {
             const std::size_t hash = text.find("Datei\tstream.ini\t") + 20;
             text[hash] = text[hash] == '0' ? '1' : '0';
         },
         "passt nicht zu seiner Schlusszeile: es wurde nach dem Schreiben verändert"},
        {"a line taken out",
         [](std::string& text) {
             text.erase(text.find("Ordner"), text.find('\n', text.find("Ordner")) + 1 - text.find("Ordner"));
         },
         "passt nicht zu seiner Schlusszeile"},
        {"a line after the closing line", [](std::string& text) { text += "Ordner\tcleo\r\n"; },
         "steht nach der Schlusszeile"},
        {"the first format", toFirstFormat, ""},
    };
    for (const State& state : states) {
        SCOPED_TRACE(state.name);
        Game g;
        const Snapshot before = g.snapshot();
        g.install();
        std::string text = *g.fs.content(gameFolder.record());
        state.change(text);
        g.fs.addFile(gameFolder.record(), text);
        const Snapshot installed = g.snapshot();
        const UndoFiles files = UndoCopiedFiles(g.fs, gameFolder);
        if (*state.damage == '\0') {
            EXPECT_EQ(files.refusal, "");
            EXPECT_TRUE(InstallationRecord(g.fs, gameFolder).opened().ok);
            EXPECT_TRUE(FinishUndo(g.fs, gameFolder, g.undoArchive(), {}).complete);
            EXPECT_EQ(g.snapshot(), before);
            continue;
        }
        EXPECT_THAT(files.refusal, AllOf(HasSubstr("Das Installationsprotokoll " + gameFolder.record() + " "),
                                         HasSubstr(state.damage), HasSubstr("Es wurde nichts verändert.")));
        EXPECT_THAT(InstallationRecord(g.fs, gameFolder).opened().reason, HasSubstr(state.damage));
        EXPECT_EQ(g.snapshot(), installed);
    }
}

// An installation over a record of the first format appends in the second: the record is whole again,
// with its closing line, and the undo puts everything back.
TEST(RecordStateTest, ARecordOfTheFirstFormatTakesTheSecondWhenAppendedTo) {
    Game g;
    const Snapshot before = g.snapshot();
    g.install();
    std::string text = *g.fs.content(gameFolder.record());
    toFirstFormat(text);
    g.fs.addFile(gameFolder.record(), text);
    g.fs.addFile(package + "cleo\\teleport.cs", "neuer:teleport.cs");
    g.install();
    const std::string appended = *g.fs.content(gameFolder.record());
    EXPECT_TRUE(appended.starts_with("Velmora-Installationsprotokoll 2\r\n"));
    EXPECT_EQ(ParseRecord(appended).damage, "");
    EXPECT_TRUE(FinishUndo(g.fs, gameFolder, g.undoArchive(), {}).complete);
    EXPECT_EQ(g.snapshot(), before);
}

// A record of the first format has no closing line, so a cut there goes unseen: the kept originals it
// no longer names are not the undo's to delete.
TEST(RecordStateTest, AKeptOriginalTheRecordDoesNotNameIsKeptAndNamed) {
    Game g;
    g.install();
    std::string text = *g.fs.content(gameFolder.record());
    toFirstFormat(text);
    text.erase(text.find("Eintrag\tandrom.dff"));
    g.fs.addFile(gameFolder.record(), text);
    const UndoEnd end = FinishUndo(g.fs, gameFolder, g.undoArchive(), {});
    EXPECT_TRUE(end.complete);
    EXPECT_EQ(g.fs.content(kept + "androm.dff"), InSectors("original androm"));
    EXPECT_THAT(end.message,
                AllOf(HasSubstr("Übrig bleibt " + kept +
                                "androm.dff: Das Installationsprotokoll nennt diese Datei nicht"),
                      Not(HasSubstr("Der Spielordner ist wieder so"))));
}

// Every step of an undo can be cut short: what a second undo then finds it completes, and it calls nothing
// the player's that the first one put back.
TEST(InterruptedUndoTest, ASecondUndoFinishesWhatTheFirstLeft) {
    struct Cut {
        const char* name;
        std::function<void(Game&)> firstUndo; // up to where it was cut
    } cuts[] = {
        {"after the files, before the archive tool", [](Game& g) { UndoCopiedFiles(g.fs, gameFolder); }},
        {"after the archive's script", [](Game& g) { g.undoArchive(); }},
        {"after some backups were removed",
         [](Game& g) {
             g.undoArchive();
             g.fs.removeFile(game + "Velmora-Sicherung\\stream.ini");
             g.fs.removeFile(kept + "androm.dff");
         }},
        {"in a restore and an export, leaving their temporary files",
         [](Game& g) {
             UndoCopiedFiles(g.fs, gameFolder);
             g.fs.addFile(game + "data\\gta.dat.velmora-neu", "alt:da");
             g.fs.addFile(gameFolder.currentEntries() + "\\androm.dff.velmora-neu", "shu");
         }},
        {"ended with the program after the first restore",
         [](Game& g) {
             WorkProgress progress;
             g.fs.afterCopy([&](std::string_view) { progress.stop(); });
             const UndoFiles files = UndoCopiedFiles(g.fs, gameFolder, &progress);
             g.fs.afterCopy({});
             EXPECT_EQ(files.restored, 1u);
             EXPECT_THAT(files.failures,
                         Contains(Field(&InstallFailure::reason, HasSubstr("endete mit dem Programm"))));
             EXPECT_FALSE(FinishUndo(g.fs, gameFolder, files, {}).complete)
                 << "nothing is removed on the strength of a cut comparison";
             EXPECT_TRUE(HasInstallationRecord(g.fs, gameFolder));
         }},
        {"before anything", [](Game&) {}},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.name);
        Game g;
        const Snapshot before = g.snapshot();
        g.install();
        cut.firstUndo(g);
        const UndoFiles files = g.undoArchive();
        EXPECT_TRUE(files.changed.empty());
        EXPECT_TRUE(files.failures.empty());
        const UndoEnd end = FinishUndo(g.fs, gameFolder, files, {});
        EXPECT_TRUE(end.complete) << end.message;
        EXPECT_EQ(g.snapshot(), before);
    }
}

// The shares the dialog shows: every byte the comparisons read is counted, and they end at all of them.
TEST(UndoProgressTest, TheFilesAndTheEntriesCountWhatTheyRead) {
    Game g;
    g.install();
    WorkProgress progress;
    UndoFiles files = UndoCopiedFiles(g.fs, gameFolder, &progress);
    WorkProgress::Now now = progress.now();
    EXPECT_GT(now.totalBytes, 0u);
    EXPECT_EQ(now.doneBytes, now.totalBytes);
    g.run(EntryCheckLines(g.fs, gameFolder, files));
    UndoEntries(g.fs, gameFolder, files, &progress);
    now = progress.now();
    EXPECT_EQ(now.totalBytes, *g.fs.fileSize(gameFolder.currentEntry("krater.dff")) +
                                  *g.fs.fileSize(gameFolder.currentEntry("androm.dff")))
        << "both exports";
    EXPECT_EQ(now.doneBytes, now.totalBytes);
    EXPECT_TRUE(files.failures.empty());
}

// An undo killed while the tool rewrote gta3.img had put every entry back: the next one imports nothing
// again (each import would leave another freed record) and rewrites the archive once more.
TEST(InterruptedUndoTest, AfterACutRewritingTheEntriesAreNotImportedAgain) {
    Game g;
    g.install();
    g.undoArchive();
    g.fs.addFile(game + "models\\gta3.img", std::string(20'000, 'x'));
    const UndoFiles files = g.undoArchive();
    EXPECT_TRUE(files.archiveLines.empty());
    EXPECT_TRUE(files.failures.empty());
    EXPECT_TRUE(NeedsCompaction(g.fs, gameFolder, files));
}

// What the record cannot cover is not done: no copy the undo would not know of.
// A kill may come after any line: the record on the disk must then be whole, with its closing line. Most
// lines go in place of the closing line; the first of a run and those that would cross a page rewrite it.
TEST(RecordTest, AfterEveryLineTheRecordOnTheDiskIsWholeAndFewLinesRewriteIt) {
    FakeFileSystem fs;
    fs.addFolder(game);
    InstallationRecord record(fs, gameFolder);
    constexpr std::size_t lines = 300;
    std::size_t rewrites = 0;
    for (std::size_t line = 0; line < lines; ++line) {
        const std::size_t inPlaceBefore = fs.inPlaceWrites();
        const std::string relative = "models\\txd\\load" + std::to_string(line) + ".txd";
        ASSERT_TRUE(record.fileCopied(relative, {10'000 + line, Sha256Hex(relative)}, std::nullopt).ok);
        rewrites += fs.inPlaceWrites() == inPlaceBefore ? 1 : 0;
        const RecordContents read = ParseRecord(*fs.content(gameFolder.record()));
        ASSERT_EQ(read.damage, "") << "after line " << line;
        ASSERT_EQ(read.files.size(), line + 1);
        EXPECT_EQ(read.files.back().path, relative);
    }
    EXPECT_GT(rewrites, 1u) << "the first line, and some that would cross a page";
    EXPECT_LT(rewrites, lines / 10);
    // A second run starts with a whole rewrite and goes on in place.
    InstallationRecord again(fs, gameFolder);
    ASSERT_TRUE(again.folderCreated("cleo").ok);
    ASSERT_TRUE(again.folderCreated("cleo\\text").ok);
    const RecordContents read = ParseRecord(*fs.content(gameFolder.record()));
    EXPECT_EQ(read.damage, "");
    EXPECT_EQ(read.files.size(), lines);
    EXPECT_EQ(read.folders, (Lines{"cleo", "cleo\\text"}));
}

TEST(RecordTest, ACopyThatCannotBeEnteredIsNotMade) {
    Game g;
    g.fs.addFolder(game + "Velmora-Sicherung");
    g.fs.refuseWritesIn(game + "Velmora-Sicherung");
    InstallationRecord record(g.fs, gameFolder);
    const CheckingResult result = Checking(g.fs, g.selection, &record);
    const std::vector<InstallFailure> failures = failuresOf(result.report);
    EXPECT_THAT(failures, Contains(Field(&InstallFailure::reason,
                                         HasSubstr("nicht kopiert, weil das Installationsprotokoll nicht "
                                                   "geschrieben werden konnte"))));
    EXPECT_FALSE(g.fs.fileExists(game + "data\\maps\\moonmod.ipl"));
    EXPECT_EQ(g.fs.content(game + "stream.ini"), "alt:stream.ini");
}

// After an undo that left the player's file and entry with their originals, a new installation must not
// take those originals for its own: it would overwrite the player's bytes with nothing of theirs kept.
TEST(RecordTest, AnOriginalAnEarlierUndoLeftIsNotTakenForANewInstallationsBackup) {
    Game g;
    g.install();
    g.fs.addFile(game + "stream.ini", "vom Spieler");
    g.tool.entries["androm.dff"] = InSectors("vom Spieler");
    ASSERT_TRUE(FinishUndo(g.fs, gameFolder, g.undoArchive(), {}).complete);
    InstallationRecord record(g.fs, gameFolder);
    const CheckingResult result = Checking(g.fs, g.selection, &record);
    EXPECT_THAT(failuresOf(result.report),
                Contains(Field(&InstallFailure::reason, HasSubstr("nicht ersetzt, weil in " + game +
                                                                  "Velmora-Sicherung\\stream.ini noch "
                                                                  "das Original einer Datei liegt"))));
    EXPECT_EQ(g.fs.content(game + "stream.ini"), "vom Spieler");
    const KeptEntries entries = KeepArchiveOriginals(g.fs, record, gameFolder, result.importLines);
    EXPECT_THAT(entries.outcome.reason, HasSubstr("in " + kept + "androm.dff liegt noch das Original"));
}

// The record keeps gta3.img's size before the first installation and what it imported: the measure of
// an archive grown by more than one installation's worth.
TEST(CompactionTest, AnArchiveGrownByMoreThanTheFirstInstallationsImportsIsRewrittenWhereThereIsRoom) {
    Game g;
    g.install();
    const std::string archive = game + "models\\gta3.img";
    g.fs.addFile(archive, "archiv, noch einmal installiert");
    g.install();
    const UndoFiles files = UndoCopiedFiles(g.fs, gameFolder);
    EXPECT_EQ(files.archiveBytesBefore, 6u) << "the first installation's measure";
    EXPECT_EQ(files.importedBytes, 2u * 2048) << "krater.dff and androm.dff, in whole sectors";
    EXPECT_FALSE(NeedsCompaction(g.fs, gameFolder, files));
    g.fs.addFile(archive, std::string(6 + 2 * 2048, 'x'));
    EXPECT_FALSE(NeedsCompaction(g.fs, gameFolder, files)) << "one installation's worth";
    g.fs.addFile(archive, std::string(6 + 2 * 2048 + 1, 'x'));
    EXPECT_TRUE(NeedsCompaction(g.fs, gameFolder, files));
    g.fs.setFreeSpace(1000);
    EXPECT_FALSE(NeedsCompaction(g.fs, gameFolder, files)) << "no room for the rewritten copy";
}

TEST(UndoRefusalTest, WithoutARecordOrWithADamagedOneNothingChanges) {
    Game g;
    const Snapshot before = g.snapshot();
    EXPECT_FALSE(HasInstallationRecord(g.fs, gameFolder));
    EXPECT_THAT(UndoCopiedFiles(g.fs, gameFolder).refusal, HasSubstr("kein lesbares Installationsprotokoll"));
    g.install();
    g.fs.addFile(gameFolder.record(), "Velmora-Installationsprotokoll 1\r\nDatei\tstream.ini\r\n");
    const Snapshot installed = g.snapshot();
    EXPECT_THAT(UndoCopiedFiles(g.fs, gameFolder).refusal, HasSubstr("ist beschädigt (Zeile 2)"));
    EXPECT_EQ(g.snapshot(), installed);
    EXPECT_NE(installed, before);
}

// A failure of the tool, or of a restore, keeps everything an undo needs; the message lists it.
TEST(UndoFailureTest, AFailedArchiveScriptOrARestoreThatFailsKeepsTheRecordAndTheBackups) {
    Game g;
    g.install();
    UndoFiles files = UndoCopiedFiles(g.fs, gameFolder);
    const UndoEnd toolFailed =
        FinishUndo(g.fs, gameFolder, files, {{"SparkCS.exe, Zeile 2", "Datei nicht gefunden"}});
    EXPECT_FALSE(toolFailed.complete);
    EXPECT_THAT(toolFailed.message, HasSubstr("- SparkCS.exe, Zeile 2: Datei nicht gefunden"));
    EXPECT_TRUE(HasInstallationRecord(g.fs, gameFolder));
    EXPECT_EQ(g.fs.content(kept + "androm.dff"), InSectors("original androm"));

    Game h;
    h.install();
    h.fs.addFile(game + "stream.ini", "neu:stream.ini", platform::attributeReadOnly);
    h.fs.addFile(game + "Velmora-Sicherung\\data\\gta.dat", "eine andere Datei");
    files = UndoCopiedFiles(h.fs, gameFolder);
    ASSERT_EQ(files.failures.size(), 2u);
    EXPECT_THAT(files.failures[0].reason, HasSubstr("ist nicht mehr die Originaldatei"));
    EXPECT_EQ(h.fs.content(game + "data\\gta.dat"), "neu:data\\gta.dat") << "no wrong file put in place";
    EXPECT_THAT(files.failures[1].reason, HasSubstr("ließ sich nicht wiederherstellen"));
    EXPECT_FALSE(FinishUndo(h.fs, gameFolder, files, {}).complete);
    EXPECT_TRUE(HasInstallationRecord(h.fs, gameFolder));
}

// A backup that cannot be removed at the end keeps the record, so that a second undo, once the player has
// taken the protection off, finishes: no original is left behind without the record that names it.
TEST(UndoFailureTest, ABackupThatCannotBeRemovedKeepsTheRecordForASecondUndo) {
    Game g;
    const Snapshot before = g.snapshot();
    g.install();
    const std::string backup = kept + "androm.dff";
    const std::optional<std::string> original = g.fs.content(backup);
    ASSERT_TRUE(original);
    g.fs.addFile(backup, *original, platform::attributeReadOnly);
    const UndoEnd end = FinishUndo(g.fs, gameFolder, g.undoArchive(), {});
    EXPECT_FALSE(end.complete);
    EXPECT_THAT(end.message,
                AllOf(HasSubstr(backup + ": ließ sich nicht entfernen"), Not(HasSubstr("wurde entfernt"))));
    EXPECT_TRUE(HasInstallationRecord(g.fs, gameFolder)) << "the record stays for another undo";
    g.fs.addFile(backup, *original);
    const UndoFiles again = g.undoArchive();
    EXPECT_EQ(again.refusal, "") << "the record is there for the second undo";
    const UndoEnd second = FinishUndo(g.fs, gameFolder, again, {});
    EXPECT_TRUE(second.complete) << second.message;
    EXPECT_EQ(g.snapshot(), before) << "the second undo finishes what the first left";
}

// An entry whose kept original is gone while the archive holds the mod's bytes cannot be put back: it is
// told, the rest is undone, and the record stays for when the original is back.
TEST(UndoFailureTest, AMissingOriginalOfAnEntryThatHoldsTheModsBytesIsToldAndKeepsTheRecord) {
    Game g;
    g.install();
    g.fs.removeFile(kept + "androm.dff");
    const UndoFiles files = g.undoArchive();
    EXPECT_EQ(files.archiveLines, Lines{DeleteLine("krater.dff")});
    const UndoEnd end = FinishUndo(g.fs, gameFolder, files, {});
    EXPECT_FALSE(end.complete);
    EXPECT_THAT(end.message, AllOf(HasSubstr("- androm.dff in gta3.img: Original fehlt: die Sicherung " +
                                             kept + "androm.dff"),
                                   Not(HasSubstr("wurde entfernt"))));
    EXPECT_TRUE(HasInstallationRecord(g.fs, gameFolder));
    EXPECT_EQ(g.tool.entries["androm.dff"], InSectors("shuttle")) << "the mod's bytes, as told";
    EXPECT_EQ(g.tool.entries.count("krater.dff"), 0u) << "the rest is undone";
}

// The words of an expected case are plain: a created folder the player put a file in stays, without a
// Windows error in the message and without the claim that the folder is as before.
TEST(UndoWordsTest, AFolderThatStaysForThePlayersFileIsSaidInPlainWords) {
    Game g;
    g.install();
    g.fs.addFile(game + "cleo\\text\\eigene.gxt", "vom Spieler");
    const UndoEnd end = FinishUndo(g.fs, gameFolder, g.undoArchive(), {});
    EXPECT_TRUE(end.complete);
    EXPECT_THAT(end.message,
                AllOf(HasSubstr("Der Ordner " + game +
                                "cleo\\text bleibt, weil noch Dateien darin liegen, die du hineingelegt oder "
                                "verändert hast."),
                      Not(HasSubstr("nicht leer")), Not(HasSubstr(".).")),
                      Not(HasSubstr("Der Spielordner ist wieder so wie vor der Installation"))));
}

} // namespace
} // namespace velmora::install
