// The SparkCS program run in-process: scripts as the installer writes them, the log beside the script,
// and -list, -check and -rebuild on hand-made archives.

#include "imgarchive/archive_error.h"
#include "imgarchive/text_encoding.h"
#include "imgarchive/tool/command_line.h"
#include "platform/archive_tool_result.h"
#include "tests/imgarchive/archive_test_support.h"

#include <gmock/gmock.h>

#include <functional>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace velmora::imgarchive::testing {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace std::string_literals;

// Directory iteration has no defined order, so the list is sorted; without that, two listings of
// the same folder could compare unequal. It does not descend into subfolders.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
    std::ranges::sort(files);
    return files;
}

// Gives every test its own folder with a small intact archive in it: androm.dff with two sectors
// and at400.txd with one. Tests that need another layout write over img before their first run.
class CommandLineTest : public ArchiveFixture {
protected:
    // The base class has made the folder and img has its path by the time this body runs, so the
    // archive can be written here.
    CommandLineTest() { writeVersionTwo(img, versionTwoChain({{"androm.dff", 2}, {"at400.txd", 1}})); }

    // Clears the console first, so assertions after a second run see that run's lines alone. Tests
    // that call runCommandLine directly, to pass another file layer, do not get this and read
    // whatever the console has gathered.
    int run(const std::vector<std::filesystem::path>& arguments) {
        console.lines.clear();
        return runCommandLine(arguments, *fs, console);
    }

    // Writes a script whose "@" stand for the test folder, with CR LF line ends.
    std::filesystem::path script(const std::vector<std::string>& lines) {
        // The file is named script.txt on each call, so a later call overwrites the script of an
        // earlier one; a test that runs a script twice must not build another in between. The
        // fixed name also settles where the run puts its other files: script.log and
        // script.ergebnis.
        std::string text;
        for (const std::string& line : lines) {
            std::string expanded = line;
            // The search starts again at the front after each replacement, so the folder's own
            // path must not contain an "@", or the loop would keep finding it. With the folder
            // /tmp/t, -open "@gta3.img" becomes -open "/tmp/t/gta3.img".
            for (auto at = expanded.find('@'); at != std::string::npos; at = expanded.find('@')) {
                expanded.replace(at, 1, scriptTextFromPath(folder.path()) + scriptTextFromPath("/"));
            }
            // Every line gets an end, the last one too. An empty list therefore gives a file of
            // zero bytes, which is how the tests make an empty script.
            text += expanded + "\r\n";
        }
        const auto path = folder / "script.txt";
        writeBytes(path, Bytes(text.begin(), text.end()));
        return path;
    }

    // The log takes the script's name with the extension replaced, so script.txt reports to
    // script.log.
    std::string logText() {
        const Bytes bytes = readBytes(folder / "script.log");
        return std::string(bytes.begin(), bytes.end());
    }

    // Initialised after the base class, whose folder it needs.
    const std::filesystem::path img = folder / "gta3.img";
    RecordingReport console;
};

// Follows one import from the script to the archive's sectors and compares the log with the
// console line by line.
TEST_F(CommandLineTest, RunsAScriptAndWritesTheSameReportToTheLog) {
    file("androm.txd", patterned(3000, 1));
    const auto path = script({"-open \"@gta3.img\"", "-import \"@androm.txd\"", "-save", "-close"});
    EXPECT_EQ(run({"-script", path}), exitSuccess);
    // Six lines: one that names the script, one for each of the four commands, and the closing
    // summary. The indexes below rely on this, so the count is asserted before they are used.
    ASSERT_EQ(console.lines.size(), 6u);
    EXPECT_THAT(console.lines[1], AllOf(HasSubstr("Öffne"), HasSubstr("gta3.img (1/4)")));
    EXPECT_EQ(console.lines[2], "Importiere androm.txd (2/4)");
    EXPECT_EQ(console.lines[5], "Fertig: alle 4 Befehle erfolgreich.");
    // The log starts with the UTF-8 byte order mark and ends each line with CR LF. The console
    // lines carry neither, so both are added here before comparing.
    std::string expectedLog = "\xEF\xBB\xBF";
    for (const std::string& line : console.lines) {
        expectedLog += line + "\r\n";
    }
    EXPECT_EQ(logText(), expectedLog);
    // 3000 bytes take two sectors of 2048, so the entry reads back as 4096 bytes with zeros after
    // the file's own content.
    EXPECT_EQ(gameView(img).at("androm.txd"), padded(patterned(3000, 1)));
}

TEST_F(CommandLineTest, ReportsEveryFailingLineGoesOnAndSavesWhatSucceeded) {
    file("good.dff", patterned(10, 2));
    file("empty.txd", {});
    // 23 letters and ".dff" make a name of 27 bytes, more than an entry name may have.
    file("abcdefghijklmnopqrstuvw.dff", patterned(10, 3));
    const auto path = script({
        "-open \"@gta3.img\"",                      // 1
        "-import \"@missing.dff\"",                 // 2
        "-import \"@empty.txd\"",                   // 3
        "-import \"@abcdefghijklmnopqrstuvw.dff\"", // 4
        "-import @good.dff",                        // 5
        "-replace \"@good.dff\"",                   // 6
        "-import \"@good.dff\"",                    // 7
        "-save",                                    // 8
        "-close",                                   // 9
    });
    EXPECT_EQ(run({"-script", path}), exitFailure);
    EXPECT_THAT(console.lines, Contains(HasSubstr("Fehler in Zeile 2: Datei nicht gefunden")));
    EXPECT_THAT(console.lines, Contains(HasSubstr("Fehler in Zeile 3: Datei ist leer")));
    EXPECT_THAT(console.lines, Contains(HasSubstr("Fehler in Zeile 4: Name zu lang")));
    EXPECT_THAT(console.lines, Contains(HasSubstr("Fehler in Zeile 5: Anführungszeichen fehlt")));
    EXPECT_THAT(console.lines, Contains(HasSubstr("Fehler in Zeile 6: unbekannter Befehl")));
    // The good import comes after five failures and must not inherit an error from them.
    EXPECT_THAT(console.lines, Not(Contains(HasSubstr("Fehler in Zeile 7"))));
    // The summary repeats the numbers of the failed lines in script order, so a reader of the last
    // line knows where to look.
    EXPECT_EQ(
        console.lines.back(),
        "Fertig mit Fehlern: 5 von 9 Befehlen fehlgeschlagen (Zeile 2, Zeile 3, Zeile 4, Zeile 5, Zeile 6).");
    EXPECT_EQ(gameView(img).at("good.dff"), padded(patterned(10, 2)));
}

// The file notes.img exists but holds 3000 patterned bytes that are no archive, so the -open fails
// on its content and not because the file is missing. Every later command then needs an error of
// its own instead of being passed over in silence.
TEST_F(CommandLineTest, WithoutAnOpenArchiveEveryCommandFails) {
    file("good.dff", patterned(10, 2));
    file("notes.img", patterned(3000, 4));
    const Bytes before = readBytes(img);
    const auto path = script({"-open \"@notes.img\"", "-import \"@good.dff\"", "-save", "-close"});
    EXPECT_EQ(run({"-script", path}), exitFailure);
    EXPECT_THAT(console.lines,
                Contains(HasSubstr("Fehler in Zeile 1: Kein Archiv, das dieses Werkzeug versteht")));
    for (const char* line : {"2", "3", "4"}) {
        EXPECT_THAT(console.lines,
                    Contains(AllOf(HasSubstr(std::string("Zeile ") + line + ": kein Archiv geöffnet"))));
    }
    // The intact gta3.img lies in the same folder but is not named by the script, and must not be
    // touched.
    EXPECT_EQ(readBytes(img), before);
}

// Covers both ways to lose a queued import: closing without a save, and reaching the end of the
// script with the archive still open. The first is blamed on the -close line. The second has no
// line to blame and is reported for the end of the script.
TEST_F(CommandLineTest, ImportsNotSavedBeforeTheEndAreAFailure) {
    file("good.dff", patterned(10, 2));
    const Bytes before = readBytes(img);
    EXPECT_EQ(run({"-script", script({"-open \"@gta3.img\"", "-import \"@good.dff\"", "-close"})}),
              exitFailure);
    EXPECT_THAT(console.lines, Contains(HasSubstr("Fehler in Zeile 3: 1 Import wurde nicht gespeichert")));
    EXPECT_EQ(run({"-script", script({"-open \"@gta3.img\"", "-import \"@good.dff\""})}), exitFailure);
    EXPECT_THAT(console.lines, Contains(HasSubstr("Fehler in Skriptende")));
    // Neither run may have written anything, so one comparison after both is enough.
    EXPECT_EQ(readBytes(img), before);
}

// The script could be read, so unlike a missing one it does get a log, and the log must hold the
// same complaint.
TEST_F(CommandLineTest, AnEmptyScriptIsAFailure) {
    EXPECT_EQ(run({"-script", script({})}), exitFailure);
    EXPECT_THAT(console.lines.back(), HasSubstr("das Skript ist leer"));
    EXPECT_THAT(logText(), HasSubstr("das Skript ist leer"));
}

// This test writes no script.txt, so the path names nothing.
TEST_F(CommandLineTest, AMissingScriptIsAFailure) {
    EXPECT_EQ(run({"-script", folder / "script.txt"}), exitFailure);
    EXPECT_THAT(console.lines.back(), HasSubstr("das Skript kann nicht gelesen werden"));
}

// Reproducer: `-script "s.txt\x02"` was refused, yet its log overwrote `s.log`, another script's.
TEST_F(CommandLineTest, AScriptPathThatIsRefusedOrNamesNothingWritesNoLog) {
    const Bytes othersLog = {'o', 't', 'h', 'e', 'r'};
    file("s.log", othersLog);
    // Taken after s.log is written, so the comparison below finds a new log, result file or
    // temporary file under whatever name it appears.
    const auto before = filesIn(folder.path());
    // The first two names end in an extension that holds a control byte, so replacing that
    // extension gives s.log, the file that belongs to someone else. The third would log to a new
    // file with the control byte in its name, and the last to missing.log.
    for (const std::string& name : {"s.txt\x02"s, "s.txt\x1b[2J"s, "s\x01.txt"s, "missing.txt"s}) {
        EXPECT_EQ(run({"-script", folder / name}), exitFailure) << name;
        EXPECT_THAT(console.lines.back(), AllOf(HasSubstr("das Skript kann nicht gelesen werden"),
                                                HasSubstr("kein Protokoll geschrieben")));
        EXPECT_EQ(readBytes(folder / "s.log"), othersLog) << name;
        EXPECT_EQ(filesIn(folder.path()), before) << name;
    }
}

// Reproducers: "Datei wird gerade von einem anderen Programm benutzt (läuft das Spiel noch?)" for a file
// that this very run holds.
TEST_F(CommandLineTest, ImportingTheOpenArchiveOrTheRunsOwnLogSaysWhatItIs) {
    // Stays valid for both rounds, since neither script has a successful import for its -save to
    // write.
    const Bytes before = readBytes(img);
    for (const auto& [name, what] : std::vector<std::pair<std::string, std::string>>{
             {"gta3.img", "gta3.img ist das Archiv, das dieses Skript geöffnet hat"},
             {"script.log", "script.log ist das Protokoll, das dieses Skript gerade schreibt"}}) {
        EXPECT_EQ(
            run({"-script", script({"-open \"@gta3.img\"", "-import \"@" + name + "\"", "-save", "-close"})}),
            exitFailure);
        EXPECT_THAT(console.lines, Contains(AllOf(HasSubstr("Fehler in Zeile 2: "), HasSubstr(what))));
        // Both files are in use by the run itself, so the hint about another program holding them
        // would send the player looking in the wrong place.
        EXPECT_THAT(console.lines, Not(Contains(HasSubstr("läuft das Spiel noch?"))));
        EXPECT_EQ(readBytes(img), before);
    }
}

// The undo's round trip: each export holds the entry's sectors (found by its key), an absent entry gives an
// empty file, a removal and the re-import of an export are saved, and a removal of an absent entry only
// says so. Run twice, as an interrupted undo is run again, it ends the same way.
TEST_F(CommandLineTest, ExportsDeletesAndImportsBackTheExportedBytes) {
    const GameView before = gameView(img);
    const Bytes archiveBefore = readBytes(img);
    // A folder of its own, because an import takes the entry name from the file name. The exported
    // original and the new androm.dff need the same name and cannot share a folder.
    const auto kept = folder / "kept";
    std::filesystem::create_directories(kept);
    // The key is written in capitals while the archive has small letters, so the lookup has to
    // ignore case. The file created still gets the name the script gives.
    const auto exports = script({"-open \"@gta3.img\"", "-export \"ANDROM.DFF\" \"@kept/androm.dff\"",
                                 "-export \"moon.dff\" \"@kept/moon.dff\"", "-close"});
    EXPECT_EQ(run({"-script", exports}), exitSuccess);
    // An export holds whole sectors, padding included. Importing it again therefore adds nothing
    // and gives back the same bytes.
    EXPECT_EQ(readBytes(kept / "androm.dff"), before.at("androm.dff"));
    EXPECT_TRUE(std::filesystem::exists(kept / "moon.dff"));
    // The empty file tells an entry that was absent from an export that did not happen. The undo
    // answers it with a -delete instead of an import, as an empty file cannot be imported.
    EXPECT_EQ(readBytes(kept / "moon.dff"), Bytes{});
    EXPECT_THAT(console.lines, Contains(HasSubstr("Hinweis: moon.dff ist nicht im Archiv")));
    EXPECT_EQ(readBytes(img), archiveBefore); // exports only read it

    // 6000 bytes need three sectors where the old androm.dff had two, so the replacement does not
    // fit in the old place.
    file("androm.dff", patterned(6000, 9));
    file("moon.dff", patterned(100, 8));
    EXPECT_EQ(run({"-script", script({"-open \"@gta3.img\"", "-import \"@androm.dff\"",
                                      "-import \"@moon.dff\"", "-delete \"at400.txd\"", "-save", "-close"})}),
              exitSuccess);
    GameView installed = gameView(img);
    EXPECT_EQ(installed.at("androm.dff"), padded(patterned(6000, 9)));
    EXPECT_EQ(installed.count("at400.txd"), 0u);

    // Puts androm.dff back and removes moon.dff. The entry at400.txd, deleted above, is not part
    // of this undo and stays gone.
    const auto undo = script(
        {"-open \"@gta3.img\"", "-import \"@kept/androm.dff\"", "-delete \"moon.dff\"", "-save", "-close"});
    // In the second round moon.dff is already absent and androm.dff already has its old content.
    // Both commands must still succeed, or an undo that was interrupted could not be repeated.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(run({"-script", undo}), exitSuccess) << round;
        GameView undone = gameView(img);
        EXPECT_EQ(undone.at("androm.dff"), before.at("androm.dff")) << round;
        EXPECT_EQ(undone.count("moon.dff"), 0u) << round;
    }
    // The console holds the second round alone, so this line proves that the missing entry was
    // noted there, in a run that exited with success.
    EXPECT_THAT(console.lines,
                Contains("Hinweis: moon.dff ist nicht im Archiv, es bleibt nichts zu löschen"));
}

// Each refused -export or -delete names its reason, the archive and the files stay, and an import that
// would replace an entry whose export failed is refused with it: the original is not lost.
TEST_F(CommandLineTest, RefusedExportsAndDeletesSayWhyAndKeepTheOriginals) {
    file("androm.dff", patterned(6000, 9));
    file("at400.txd", patterned(500, 3));
    const Bytes before = readBytes(img);
    const auto path = script({
        "-open \"@gta3.img\"",
        "-export \"androm.dff\" \"@nowhere/androm.dff\"", // 2: no such folder
        "-import \"@androm.dff\"",                        // 3: refused, the original was not kept
        "-import \"@at400.txd\"",
        "-export \"at400.txd\" \"@at400.orig\"",   // 5: an import is queued
        "-delete \"at400.txd\"",                   // 6: likewise
        "-export \"androm.dff\" \"@gta3.img\"",    // 7: the archive itself
        "-export \"androm.dff\" \"@script.log\"",  // 8: the run's own log
        "-delete \"abcdefghijklmnopqrstuvw.dff\"", // 9: the name rule
        "-close",                                  // 10: the import is not saved
    });
    EXPECT_EQ(run({"-script", path}), exitFailure);
    EXPECT_THAT(console.lines,
                AllOf(Contains(HasSubstr("Fehler in Zeile 2: ")),
                      Contains(AllOf(HasSubstr("Fehler in Zeile 3: nicht importiert, weil der Export"),
                                     HasSubstr("androm.dff"))),
                      Contains(HasSubstr("Fehler in Zeile 5: at400.txd hat eine Änderung, die noch nicht "
                                         "gespeichert ist")),
                      Contains(HasSubstr("Fehler in Zeile 6: at400.txd ist zum Import vorgemerkt")),
                      Contains(HasSubstr("Fehler in Zeile 7: ")), Contains(HasSubstr("gehört zu dem Archiv")),
                      Contains(HasSubstr("Fehler in Zeile 8: ")),
                      Contains(HasSubstr("ist das Protokoll, das dieses Skript gerade schreibt")),
                      Contains(HasSubstr("Fehler in Zeile 9: ")),
                      Contains(HasSubstr("Fehler in Zeile 10: 1 Import wurde nicht gespeichert"))));
    // The queued import of at400.txd is dropped at the close, so even the one command that was
    // accepted leaves no trace in the archive.
    EXPECT_EQ(readBytes(img), before);
    EXPECT_FALSE(std::filesystem::exists(folder / "at400.orig"));
    EXPECT_EQ(readBytes(folder / "androm.dff"), patterned(6000, 9));
    // An export is written under a temporary name with this ending first, and a refusal must not
    // leave such a file behind.
    for (const auto& left : filesIn(folder.path())) {
        EXPECT_FALSE(left.string().ends_with(".velmora-neu")) << left;
    }
}

// Reproducers: an export onto the journal's name was reported a success and the next save removed the
// exported original; exports replaced /dev/null, a FIFO and a symbolic link, and overwrote a queued
// import's file and the running script. Each target is refused, stays as it was, and so the import that
// would replace the entry is refused too.
struct ExportTarget {
    // Names the case in googletest's output through PrintTo.
    const char* what;
    std::string target;                                        // in the test folder, or absolute
    std::function<void(const std::filesystem::path&)> prepare; // makes what lies there before
    // Part of the message expected for the export, which is the script's third line.
    const char* says;
};

// googletest finds this through the argument's namespace. Without it, a failing case would be
// shown as the raw bytes of the struct.
void PrintTo(const ExportTarget& c, std::ostream* os) {
    *os << c.what;
}

// For targets that need no preparation: the journal must be absent, the queued file and the script
// are written by the test itself, and the device exists already.
void nothingThere(const std::filesystem::path&) {}

// The journal's name is refused before such a file exists and in other letters too, on systems
// that tell the two spellings apart as well. The script and the queued file are ordinary files,
// refused for their role in this run; the folder, device, FIFO and link are refused for their
// kind.
const ExportTarget exportTargets[] = {
    {"the journal's name, no file there yet", "gta3.img.journal", nothingThere, "gehört zu dem Archiv"},
    {"the journal's name in other letters", "GTA3.img.Journal", nothingThere, "gehört zu dem Archiv"},
    {"a queued import's file", "at400.txd", nothingThere, "ist zum Import vorgemerkt"},
    {"the running script", "script.txt", nothingThere, "ist das Skript, das gerade läuft"},
    {"a folder", "kept", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
     "ist keine gewöhnliche Datei"},
#ifndef _WIN32
    {"a device", "/dev/null", nothingThere, "ist keine gewöhnliche Datei"},
    {"a FIFO", "fifo", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
     "ist keine gewöhnliche Datei"},
    {"a symbolic link", "link.dff",
     [](const std::filesystem::path& p) {
         // The link leads to an ordinary file that could be written, so the refusal has to come
         // from looking at the link itself and not at what it points to.
         writeBytes(p.parent_path() / "other.dff", patterned(10, 5));
         // A relative link target is resolved from the link's own folder, so it reaches the file
         // written just above.
         std::filesystem::create_symlink("other.dff", p);
     },
     "ist keine gewöhnliche Datei"},
#endif
};

// Each table entry runs as a test with a fresh folder and archive, so what one case prepares
// cannot reach the next.
class ExportTargetTest : public CommandLineTest, public ::testing::WithParamInterface<ExportTarget> {};

// One script tries the forbidden export between a good import and an import that depends on the
// export. The good one must be saved, the dependent one refused, and the target left alone.
TEST_P(ExportTargetTest, IsRefusedAndLeftAsItWas) {
    file("at400.txd", patterned(500, 3));
    file("androm.dff", patterned(6000, 9));
    const std::string& name = GetParam().target;
    const bool absolute = std::filesystem::path(name).is_absolute();
    const std::filesystem::path target = absolute ? std::filesystem::path(name) : folder / name;
    // Runs before the script is written and before any state is recorded, so the values taken
    // below describe the folder as the run will find it.
    GetParam().prepare(target);
    const GameView archiveBefore = gameView(img);
    const auto path = script({"-open \"@gta3.img\"", "-import \"@at400.txd\"",
                              "-export \"androm.dff\" \"" + (absolute ? name : "@" + name) + "\"",
                              "-import \"@androm.dff\"", "-save", "-close"});
    // symlink_status does not follow links, so a link replaced by a regular file would show as a
    // change of type. For a target that is not there the type is not_found, which also catches a
    // file created by the export.
    const auto before = std::filesystem::symlink_status(target).type();
    const Bytes scriptBefore = readBytes(path);
    const Bytes importBefore = readBytes(folder / "at400.txd");

    EXPECT_EQ(run({"-script", path}), exitFailure);
    EXPECT_THAT(console.lines, Contains(AllOf(HasSubstr("Fehler in Zeile 3: "), HasSubstr(GetParam().says))));
    EXPECT_THAT(console.lines, Contains(HasSubstr("Fehler in Zeile 4: nicht importiert, weil der Export")));
    EXPECT_EQ(std::filesystem::symlink_status(target).type(), before);
    EXPECT_EQ(readBytes(path), scriptBefore);
    EXPECT_EQ(readBytes(folder / "at400.txd"), importBefore);
    EXPECT_EQ(gameView(img).at("androm.dff"), archiveBefore.at("androm.dff"));
    // The save still carries out the import that had nothing to do with the export: 500 bytes,
    // padded to one sector. For the case that exports onto this very file, it also shows that the
    // import read the original content.
    EXPECT_EQ(gameView(img).at("at400.txd"), padded(importBefore));
    // The save has finished, so its journal must be gone. In the cases that aim at the journal's
    // name, no export may have been left there either.
    EXPECT_FALSE(std::filesystem::exists(folder / "gta3.img.journal"));
}

// Makes one test for each table entry, numbered in table order; PrintTo supplies the readable
// name.
INSTANTIATE_TEST_SUITE_P(Table, ExportTargetTest, ::testing::ValuesIn(exportTargets));

// Reproducer: with a name of 2 MB, "Name zu lang", "Exportiere … nach …" and "Lösche …" printed lines of
// 2 MB to the console and the log.
TEST_F(CommandLineTest, EchoesOfAHugeNameAreCutEverywhere) {
    // 2 << 20 is 2,097,152 letters. With ".dff" the name has 2,097,156 bytes, the number the
    // message has to give in place of the text it cuts.
    const std::string huge(std::size_t{2} << 20, 'x');
    for (const std::string& line :
         {"-import \"@" + huge + ".dff\"", "-export \"" + huge + ".dff\" \"@e.dff\"",
          "-delete \"" + huge + ".dff\""}) {
        EXPECT_EQ(run({"-script", script({"-open \"@gta3.img\"", line, "-close"})}), exitFailure);
        // The same form is expected from all three commands: the first 40 characters, an ellipsis,
        // then the full length.
        EXPECT_THAT(console.lines,
                    Contains(AllOf(HasSubstr("Fehler in Zeile 2: Name zu lang: „" + huge.substr(0, 40) + "…"),
                                   HasSubstr("(2097156 Bytes)“"))));
        // Looks at every line, since the progress line of a command repeats the name as well as
        // its error does. The limit leaves room for the folder's path.
        for (const std::string& shown : console.lines) {
            // The failure text is cut to 80 characters, or a failing test would itself print two
            // megabytes.
            EXPECT_LT(shown.size(), 1200u) << shown.substr(0, 80);
        }
        EXPECT_LT(logText().size(), 4000u);
    }
}

// Reproducers: a missing folder was reported as the missing temporary file "…e1.dff.velmora-neu", and a
// failure of no known kind came in the system's English ("File name too long").
struct Wording {
    const char* what;
    std::string line; // the script's second line
    const char* says;
    // Must appear in no line of the console, whether or not that line is an error.
    const char* notSaid;
};

void PrintTo(const Wording& c, std::ostream* os) {
    *os << c.what;
}

// In the second case a folder name of 300 letters exceeds what the file system accepts, while
// a.dff is a valid entry name. The name rule therefore lets it pass and the system's own error
// comes through, which must be worded in German.
const Wording wordings[] = {
    {"a missing folder", "-export \"androm.dff\" \"@nope/dir/e1.dff\"",
     "Ordner nicht gefunden: ", ".velmora-neu"},
#ifndef _WIN32
    {"a name the system finds too long", "-import \"@" + std::string(300, 'd') + "/a.dff\"",
     "(Der Dateiname oder der Pfad ist zu lang, POSIX-Fehler 36)", "too long"},
#endif
};

class WordingTest : public CommandLineTest, public ::testing::WithParamInterface<Wording> {};

// The archive opens and closes normally around the tested line, so the failure belongs to that
// line alone.
TEST_P(WordingTest, SaysWhatThePlayerWroteInGerman) {
    EXPECT_EQ(run({"-script", script({"-open \"@gta3.img\"", GetParam().line, "-close"})}), exitFailure);
    EXPECT_THAT(console.lines, Contains(AllOf(HasSubstr("Fehler in Zeile 2: "), HasSubstr(GetParam().says))));
    EXPECT_THAT(console.lines, Not(Contains(HasSubstr(GetParam().notSaid))));
}

INSTANTIATE_TEST_SUITE_P(Table, WordingTest, ::testing::ValuesIn(wordings));

// The result file beside the log: one typed line per command, whatever the messages say.
struct ResultCase {
    const char* what;
    // Passed to script(), so "@" stands for the test folder here too.
    std::vector<std::string> lines;
    // One row for each command: line number, command, outcome, the system an error code comes
    // from, the code, and the file or entry name. Rows without a system error have no system and
    // the code 0.
    std::vector<platform::ToolCommandResult> commands;
    // Expected twice, as the value the run returns and as the status written in the result file.
    int exit;
};

void PrintTo(const ResultCase& c, std::ostream* os) {
    *os << c.what;
}

using platform::ToolOutcome;
#ifdef _WIN32
// The rows for missing files expect the error system of the real file layer, which differs by
// platform. The code 2 is the same on both.
constexpr auto fileSystemsOwn = platform::ErrorSystem::windows;
#else
constexpr auto fileSystemsOwn = platform::ErrorSystem::posix;
#endif
constexpr std::uint32_t noSuchFile = 2; // ERROR_FILE_NOT_FOUND and ENOENT alike

const ResultCase resultCases[] = {
    {"all well",
     {"-open \"@gta3.img\"", "-import \"@good.dff\"", "-save", "-close"},
     {{1, "-open", ToolOutcome::ok, {}, 0, "gta3.img"},
      {2, "-import", ToolOutcome::ok, {}, 0, "good.dff"},
      {3, "-save", ToolOutcome::ok, {}, 0, "gta3.img"},
      {4, "-close", ToolOutcome::ok, {}, 0, "gta3.img"}},
     exitSuccess},
    {"entries that are not there",
     {"-open \"@gta3.img\"", "-export \"moon.dff\" \"@moon.dff\"", "", "-delete \"moon.dff\"", "-save",
      "-close"},
     {{1, "-open", ToolOutcome::ok, {}, 0, "gta3.img"},
      {2, "-export", ToolOutcome::absent, {}, 0, "moon.dff"},
      {4, "-delete", ToolOutcome::absent, {}, 0, "moon.dff"},
      {5, "-save", ToolOutcome::ok, {}, 0, "gta3.img"},
      {6, "-close", ToolOutcome::ok, {}, 0, "gta3.img"}},
     exitSuccess},
    {"a missing file, a line that is no command, an import left unsaved",
     {"-open \"@gta3.img\"", "-import \"@missing.dff\"", "-jump", "-import \"@good.dff\""},
     {{1, "-open", ToolOutcome::ok, {}, 0, "gta3.img"},
      {2, "-import", ToolOutcome::notFound, fileSystemsOwn, noSuchFile, "missing.dff"},
      {3, "-", ToolOutcome::invalidLine, {}, 0, ""},
      {4, "-import", ToolOutcome::ok, {}, 0, "good.dff"},
      {0, "Skriptende", ToolOutcome::unsaved, {}, 0, ""}},
     exitFailure},
    {"no archive, so nothing after it",
     {"-open \"@nope.img\"", "-import \"@good.dff\"", "-close"},
     {{1, "-open", ToolOutcome::notFound, fileSystemsOwn, noSuchFile, "nope.img"},
      {2, "-import", ToolOutcome::notOpen, {}, 0, "good.dff"},
      {3, "-close", ToolOutcome::notOpen, {}, 0, ""}},
     exitFailure},
    {"a name the game would read as another",
     {"-open \"@gta3.img\"", "-delete \"a.dff.bak\"", "-close"},
     {{1, "-open", ToolOutcome::ok, {}, 0, "gta3.img"},
      {2, "-delete", ToolOutcome::refused, {}, 0, "a.dff.bak"},
      {3, "-close", ToolOutcome::ok, {}, 0, "gta3.img"}},
     exitFailure},
    {"an empty script", {}, {{0, "-", ToolOutcome::invalidScript, {}, 0, ""}}, exitFailure},
};

class ResultFileTest : public CommandLineTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultFileTest, SaysWhatBecameOfEachCommand) {
    // Written for every case, including those that do not import it.
    file("good.dff", patterned(10, 2));
    EXPECT_EQ(run({"-script", script(GetParam().lines)}), GetParam().exit);
    const Bytes bytes = readBytes(folder / "script.ergebnis");
    // Read back with the parser from the platform side, so the test checks what a reader of the
    // file gets and does not depend on its text layout.
    const auto result = platform::ParseToolResult(std::string(bytes.begin(), bytes.end()));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->commands, GetParam().commands);
    EXPECT_EQ(result->exitStatus, GetParam().exit);
    // The result is written under a temporary name first, which must be gone once the run is over.
    EXPECT_FALSE(std::filesystem::exists(folder / "script.ergebnis.velmora-neu"));
}

INSTANTIATE_TEST_SUITE_P(Table, ResultFileTest, ::testing::ValuesIn(resultCases));

// The counterpart of the unsaved import: a queued removal is lost in the same way and has to be
// counted under its own word.
TEST_F(CommandLineTest, RemovalsNotSavedBeforeTheCloseAreAFailure) {
    EXPECT_EQ(run({"-script", script({"-open \"@gta3.img\"", "-delete \"androm.dff\"", "-close"})}),
              exitFailure);
    EXPECT_THAT(console.lines,
                Contains("Fehler in Zeile 3: 1 Löschung wurde nicht gespeichert (vor -close fehlt -save)"));
    // The entry is still there, since a removal takes effect at the save.
    EXPECT_EQ(gameView(img).count("androm.dff"), 1u);
}

// Reproducer: every line of a script saved as "Unicode" failed with "Steuerzeichen 0x00".
TEST_F(CommandLineTest, AUtfSixteenScriptRunsInEitherByteOrder) {
    // The sharp s lies outside ASCII, so a decoder that dropped the high byte or took the wrong
    // byte order would not find the file.
    const auto german = folder.path() / std::filesystem::path(u8"Straße");
    std::filesystem::create_directories(german);
    writeBytes(german / "des_n.txd", patterned(500, 7));
    // The second round imports over the entry the first one saved. That is a replacement with
    // equal content and must succeed just the same.
    for (const bool bigEndian : {false, true}) {
        const std::string text =
            "-open \"" + scriptTextFromPath(img, ScriptEncoding::utf8) + "\"\r\n-import \"" +
            scriptTextFromPath(german / "des_n.txd", ScriptEncoding::utf8) + "\"\r\n-save\r\n-close\r\n";
        EXPECT_EQ(run({"-script", file("script.txt", utf16WithMark(text, bigEndian))}), exitSuccess)
            << bigEndian;
        EXPECT_EQ(console.lines.back(), "Fertig: alle 4 Befehle erfolgreich.");
        EXPECT_EQ(gameView(img).at("des_n.txd"), padded(patterned(500, 7)));
    }
    // The mark and seven characters make 16 bytes, and one more makes 17. An odd length cannot be
    // whole 16-bit units.
    Bytes uneven = utf16WithMark("-save\r\n", false);
    uneven.push_back('x');
    EXPECT_EQ(run({"-script", file("script.txt", uneven)}), exitFailure);
    // Exactly two lines: the script is refused as a whole, and no command of it is tried.
    EXPECT_THAT(console.lines,
                ElementsAre(HasSubstr("SparkCS: Skript"),
                            HasSubstr("Fehler: das Skript beginnt mit der Kennung von UTF-16")));
}

// Reproducer: a path with U+202E was printed raw, and the terminal showed the rest of the line reversed.
TEST_F(CommandLineTest, PathsInMessagesShowDirectionOverridesEscaped) {
    // The bytes E2 80 AE are U+202E in UTF-8. After them, a terminal that obeys the character
    // would show "gmi.3atg" as "gta3.img". The mark at the front makes the program read the path
    // as UTF-8 whatever the system's code page.
    const std::string text = "\xEF\xBB\xBF-open \"" +
                             scriptTextFromPath(folder.path(), ScriptEncoding::utf8) +
                             "/\xE2\x80\xAEgmi.3atg\"\r\n";
    EXPECT_EQ(run({"-script", file("script.txt", Bytes(text.begin(), text.end()))}), exitFailure);
    for (const std::string& line : console.lines) {
        EXPECT_EQ(line.find("\xE2\x80\xAE"), std::string::npos) << line;
    }
    // The bytes appear as text, each as \x and two hex digits. No such file exists, so the run
    // fails, but its progress line is printed and has to be escaped as well.
    EXPECT_THAT(console.lines,
                Contains(AllOf(HasSubstr("Öffne "), HasSubstr("\\xE2\\x80\\xAEgmi.3atg (1/1)"))));
}

// Replacing the extension of install.log gives the script's own path. The log then has to go to
// install.log.log, and the script must keep its bytes.
TEST_F(CommandLineTest, AScriptNamedLikeItsLogIsNotOverwritten) {
    const std::string text = "-open \"" + scriptTextFromPath(img) + "\"\r\n-close\r\n";
    const auto path = file("install.log", Bytes(text.begin(), text.end()));
    EXPECT_EQ(run({"-script", path}), exitSuccess);
    EXPECT_EQ(readBytes(path), Bytes(text.begin(), text.end()));
    EXPECT_THAT(readBytes(folder / "install.log.log"), Not(::testing::IsEmpty()));
}

// The real file layer on a disk that fills: once the files of one extension have taken `writesBeforeFull`
// writes, every write that would make one of them longer fails, as the Windows layer reports a full disk.
// Writes within a file's length still succeed, as they take no new space.
class FullDisk final : public FileSystem {
public:
    // The extension includes its dot, as in ".log". The inner layer is held by reference and has
    // to outlive this object.
    FullDisk(FileSystem& inner, std::filesystem::path extension, int writesBeforeFull)
        : inner_(inner)
        , extension_(std::move(extension))
        , writesBeforeFull_(writesBeforeFull) {}
    // The real layer opens the file first, so a missing or locked file fails as usual. Each opened
    // file then starts a count of its own. The extension is compared exactly: with ".img", the
    // archive fills up while gta3.img.journal, whose extension is ".journal", still takes writes.
    std::unique_ptr<File> open(const std::filesystem::path& path, OpenMode mode) override {
        auto file = inner_.open(path, mode);
        if (path.extension() != extension_)
            return file;
        return std::make_unique<FillingFile>(std::move(file), path, writesBeforeFull_);
    }
    bool exists(const std::filesystem::path& path) override { return inner_.exists(path); }
    std::filesystem::path resolve(const std::filesystem::path& path) override { return inner_.resolve(path); }
    void flushFolderOf(const std::filesystem::path& path) override { inner_.flushFolderOf(path); }
    bool namesOtherThanAFile(const std::filesystem::path& path) override {
        return inner_.namesOtherThanAFile(path);
    }
    bool sameFile(const std::filesystem::path& first, const std::filesystem::path& second) override {
        return inner_.sameFile(first, second);
    }
    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        inner_.rename(from, to);
    }
    void remove(const std::filesystem::path& path) override { inner_.remove(path); }
    void removeWithoutFlush(const std::filesystem::path& path) override { inner_.removeWithoutFlush(path); }

private:
    // Does not override writePieces. A version that passed the pieces straight to the inner file
    // would go round the count and the length check in write.
    class FillingFile final : public File {
    public:
        FillingFile(std::unique_ptr<File> inner, std::filesystem::path path, int writesLeft)
            : inner_(std::move(inner))
            , path_(std::move(path))
            , writesLeft_(writesLeft) {}
        std::uint64_t size() override { return inner_->size(); }
        void read(std::uint64_t offset, std::span<std::uint8_t> into) override { inner_->read(offset, into); }
        void write(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
            // The count drops on every write, also on those that do not lengthen the file. With 3,
            // the calls see 3, 2 and 1 and pass, and the fourth sees 0 and is checked; with 0, the
            // first is checked already. In a full file of 8192 bytes, 2048 bytes at 6144 end at
            // 8192 and pass, while the same write at 8192 would end at 10240 and throws.
            if (writesLeft_-- <= 0 && offset + bytes.size() > inner_->size()) {
                // Thrown before the inner write, so a failed write leaves no part of itself in the
                // file. The error is the Windows one for a full disk on every platform, and the
                // tests below expect exactly this code.
                throw FileError(FileErrorKind::other, path_, SystemErrorCode{ErrorSystem::windows, 112});
            }
            inner_->write(offset, bytes);
        }
        void flush() override { inner_->flush(); }
        void truncate(std::uint64_t length) override { inner_->truncate(length); }

    private:
        std::unique_ptr<File> inner_;
        // Kept for the error, which has to name the file.
        std::filesystem::path path_;
        // Goes on falling below zero once the disk is full, which the comparison in write allows
        // for.
        int writesLeft_;
    };

    FileSystem& inner_;
    std::filesystem::path extension_;
    int writesBeforeFull_;
};

// The log takes three writes and then fails. The report must go on at the console with a single
// kind of complaint, a warning, and the exit status must stay at success because the archive was
// saved.
TEST_F(CommandLineTest, ALogThatStopsWorkingDoesNotStopTheScript) {
    file("androm.txd", patterned(3000, 1));
    const auto path = script({"-open \"@gta3.img\"", "-import \"@androm.txd\"", "-save", "-close"});
    // The archive has another extension and is written normally.
    FullDisk disk(*fs, ".log", 3);
    EXPECT_EQ(runCommandLine({"-script", path}, disk, console), exitSuccess);
    EXPECT_THAT(console.lines, Contains(HasSubstr("Warnung: das Protokoll wird nicht weitergeschrieben")));
    EXPECT_EQ(console.lines.back(), "Fertig: alle 4 Befehle erfolgreich.");
    EXPECT_EQ(gameView(img).at("androm.txd"), padded(patterned(3000, 1)));
}

// The -close after a failed -save names the failed save, not a missing line: the -save is there.
TEST_F(CommandLineTest, AFullDiskAtTheSaveLeavesTheArchiveAndSaysSoAtTheClose) {
    file("androm.txd", patterned(3000, 1));
    file("radar05.txd", patterned(2000, 2));
    const Bytes before = readBytes(img);
    const auto path = script(
        {"-open \"@gta3.img\"", "-import \"@androm.txd\"", "-import \"@radar05.txd\"", "-save", "-close"});
    // With 0, the first write that would lengthen the archive fails. The two imports need three
    // more sectors, so the save cannot do without one.
    FullDisk disk(*fs, ".img", 0);
    EXPECT_EQ(runCommandLine({"-script", path}, disk, console), exitFailure);
    EXPECT_THAT(console.lines, Contains(AllOf(HasSubstr("Fehler in Zeile 4: "),
                                              HasSubstr("(Der Datenträger ist voll, Windows-Fehler 112)"))));
    // Both imports count as lost, and the message states that the archive is unchanged, which the
    // byte comparison below confirms.
    EXPECT_THAT(console.lines,
                Contains("Fehler in Zeile 5: 2 Importe wurden nicht gespeichert, weil das Speichern "
                         "fehlgeschlagen ist; das Archiv ist unverändert"));
    EXPECT_THAT(console.lines, Not(Contains(HasSubstr("fehlt -save"))));
    EXPECT_EQ(readBytes(img), before);
    const Bytes result = readBytes(folder / "script.ergebnis");
    const auto parsed = platform::ParseToolResult(std::string(result.begin(), result.end()));
    ASSERT_TRUE(parsed.has_value());
    const auto& commands = parsed->commands;
    ASSERT_EQ(commands.size(), 5u);
    // Windows and 112 are expected on every platform, as FullDisk throws them itself, unlike the
    // missing files above, whose errors come from the real layer.
    EXPECT_EQ(commands[3], (platform::ToolCommandResult{4, "-save", platform::ToolOutcome::systemError,
                                                        ErrorSystem::windows, 112, "gta3.img"}));
    EXPECT_EQ(commands[4].outcome, platform::ToolOutcome::saveFailed);
}

// The script has no byte order mark, so its paths are written and read in the default script
// encoding. The tests with a mark cover UTF-8 and UTF-16.
TEST_F(CommandLineTest, PathsOutsideAsciiReachTheFiles) {
    const auto german = folder.path() / std::filesystem::path(u8"Straße");
    std::filesystem::create_directories(german);
    writeBytes(german / "des_n.txd", patterned(500, 7));
    const std::string text = "-open \"" + scriptTextFromPath(img) + "\"\r\n-import \"" +
                             scriptTextFromPath(german / "des_n.txd") + "\"\r\n-save\r\n-close\r\n";
    EXPECT_EQ(run({"-script", file("script.txt", Bytes(text.begin(), text.end()))}), exitSuccess);
    EXPECT_EQ(gameView(img).at("des_n.txd"), padded(patterned(500, 7)));
}

// Reproducer: "Datei nicht gefunden", and gta3.img was gone: its "journal" had been the
// archive itself.
TEST_F(CommandLineTest, ANulInTheOpenPathIsAnErrorOfItsLineAndTheArchiveStays) {
    const Bytes before = readBytes(img);
    // The s suffix keeps the NUL inside the literal. Without it the text would end there, and the
    // script would lose the closing quote and its second line.
    const std::string text = "-open \"" + scriptTextFromPath(img) + "\0\"\r\n-close\r\n"s;
    EXPECT_EQ(run({"-script", file("script.txt", Bytes(text.begin(), text.end()))}), exitFailure);
    EXPECT_THAT(console.lines, Contains(HasSubstr("Fehler in Zeile 1: Steuerzeichen 0x00")));
    EXPECT_EQ(readBytes(img), before);
    // The listing is sorted, so the order is fixed. It shows that no journal or temporary file was
    // created and that the archive is still under its name.
    EXPECT_EQ(filesIn(folder.path()), (std::vector{folder / "gta3.img", folder / "script.ergebnis",
                                                   folder / "script.log", folder / "script.txt"}));
}

// Reproducer: "Importiere obj00001.txd", exit 0, and real.dff's bytes under that name.
TEST_F(CommandLineTest, ANulInAnImportPathImportsNothing) {
    file("real.dff", patterned(3000, 1));
    const Bytes before = readBytes(img);
    // Up to the NUL the path names real.dff, which is what a system call would open. The part
    // after the last slash is obj00001.txd, which would become the entry's name. The line has to
    // be refused before the two can be taken apart.
    const std::string text = "-open \"" + scriptTextFromPath(img) + "\"\r\n-import \"" +
                             scriptTextFromPath(folder / "real.dff") +
                             "\0/obj00001.txd\"\r\n-save\r\n-close\r\n"s;
    EXPECT_EQ(run({"-script", file("script.txt", Bytes(text.begin(), text.end()))}), exitFailure);
    EXPECT_THAT(console.lines, Contains(HasSubstr("Fehler in Zeile 2: Steuerzeichen 0x00")));
    // The line is refused while it is being read, so not even the progress message of an import
    // may appear.
    EXPECT_THAT(console.lines, Not(Contains(HasSubstr("Importiere"))));
    EXPECT_EQ(readBytes(img), before);
}

// Reproducer: "unbekannter Befehl „\xEF\xBB\xBF-open“" at line 1. After the mark the paths
// are UTF-8 whatever the ANSI code page.
TEST_F(CommandLineTest, AScriptWithAByteOrderMarkReadsItsPathsAsUtf8) {
    const auto german = folder.path() / std::filesystem::path(u8"Straße");
    std::filesystem::create_directories(german);
    writeBytes(german / "des_n.txd", patterned(500, 7));
    // The mark stands directly before the first command and must not become part of it. The paths
    // are written as UTF-8 here explicitly, in contrast to the test without a mark.
    const std::string text =
        "\xEF\xBB\xBF-open \"" + scriptTextFromPath(img, ScriptEncoding::utf8) + "\"\r\n-import \"" +
        scriptTextFromPath(german / "des_n.txd", ScriptEncoding::utf8) + "\"\r\n-save\r\n-close\r\n";
    EXPECT_EQ(run({"-script", file("script.txt", Bytes(text.begin(), text.end()))}), exitSuccess);
    EXPECT_EQ(gameView(img).at("des_n.txd"), padded(patterned(500, 7)));
}

// Reproducer: a script with CR alone at the line ends was one line.
TEST_F(CommandLineTest, AScriptWithCrAloneAtItsLineEndsRuns) {
    file("androm.txd", patterned(3000, 1));
    // Four lines, each ended by CR alone. The CR after -close must not open a fifth command, which
    // the summary's count of four confirms.
    const std::string text = "-open \"" + scriptTextFromPath(img) + "\"\r-import \"" +
                             scriptTextFromPath(folder / "androm.txd") + "\"\r-save\r-close\r";
    EXPECT_EQ(run({"-script", file("script.txt", Bytes(text.begin(), text.end()))}), exitSuccess);
    EXPECT_EQ(console.lines.back(), "Fertig: alle 4 Befehle erfolgreich.");
    EXPECT_EQ(gameView(img).at("androm.txd"), padded(patterned(3000, 1)));
}

// Reproducers: each import exited 0 and did nothing, since the game kept the first record.
TEST_F(CommandLineTest, AFileTheGameWouldTakeForAnExistingEntryIsRefusedWithItsReason) {
    // Replaces the fixture's archive, since the test needs an entry that the other names collide
    // with.
    writeVersionTwo(img, versionTwoChain({{"obj00001.txd", 2}, {"at400.txd", 1}}));
    const Bytes before = readBytes(img);
    file("obj00001.txd.bak", patterned(3000, 1));
    const auto path = script({"-open \"@gta3.img\"", "-import \"@obj00001.txd.bak\"",
                              "-import \"@obj00001.txd \"", "-import \"@obj00001.txd.\"", "-save", "-close"});
    EXPECT_EQ(run({"-script", path}), exitFailure);
    EXPECT_THAT(console.lines,
                Contains(HasSubstr(
                    "Fehler in Zeile 2: Name „obj00001.txd.bak“: das Spiel liest ihn als „obj00001.txd“")));
    EXPECT_THAT(console.lines,
                Contains(HasSubstr("Fehler in Zeile 3: Name „obj00001.txd “ endet mit einem Leerzeichen")));
    EXPECT_THAT(console.lines,
                Contains(HasSubstr("Fehler in Zeile 4: Name „obj00001.txd.“ endet mit einem Leerzeichen")));
    EXPECT_EQ(readBytes(img), before);
}

// The two names differ as bytes, but the game reads the second as obj00001.txd, so -check has to
// compare them by the game's reading. The rebuild keeps the first record, with its two sectors,
// and drops the one the game could not reach.
TEST_F(CommandLineTest, CheckReportsTwoRecordsTheGameTakesForOne) {
    writeVersionTwo(img, versionTwoChain({{"obj00001.txd", 2}, {"obj00001.txd.bak", 1}}));
    EXPECT_EQ(run({"-check", img}), exitFailure);
    EXPECT_THAT(console.lines,
                Contains(HasSubstr("Doppelter Name „obj00001.txd.bak“: Eintrag 2 wiederholt Eintrag 1")));
    EXPECT_EQ(run({"-rebuild", img}), exitSuccess);
    EXPECT_EQ(recordsOf(img), versionTwoChain({{"obj00001.txd", 2}}));
}

// Reproducer: -check said OK, and the next import made the archive 4,096,002,048 bytes long;
// with sector 3,000,000 every import failed as "größer als 4 GiB".
struct FarRecord {
    const char* what;
    // Written over the start sector of the third record, an empty one named pad.
    std::uint32_t sector;
    // Every one of these has to be reported, as one record can break more than one rule.
    std::vector<const char*> breaches;
};

void PrintTo(const FarRecord& c, std::ostream* os) {
    *os << c.what;
}

// Builds its own archive and calls runCommandLine directly, so lines from several runs gather in
// the console until the test clears it.
class FarRecordTest : public ArchiveFixture, public ::testing::WithParamInterface<FarRecord> {
protected:
    const std::filesystem::path img = folder / "gta3.img";
    RecordingReport console;
};

TEST_P(FarRecordTest, IsReportedRefusedForChangesAndRepairedByARebuild) {
    writeVersionTwo(img, {{"a.dff", 1, 4}, {"b.txd", 5, 3}, {"pad", 0, 0}});
    Bytes bytes = readBytes(img);
    // One sector for the directory, four for a.dff and three for b.txd make eight, or 16,384
    // bytes. Asserted because the patch below relies on this layout.
    ASSERT_EQ(bytes.size(), 16u * 1024);
    // The header takes 8 bytes and each record 32, so the third record starts at byte 72. Its
    // first field is the start sector.
    writeLittleEndian(std::span(bytes), 8 + 2 * 32, GetParam().sector);
    writeBytes(img, bytes);

    EXPECT_EQ(runCommandLine({"-check", img}, *fs, console), exitFailure);
    for (const char* breach : GetParam().breaches) {
        EXPECT_THAT(console.lines, Contains(HasSubstr(breach)));
    }
    file("new.dff", patterned(3000, 1));
    const std::string text = "-open \"" + scriptTextFromPath(img) + "\"\r\n-import \"" +
                             scriptTextFromPath(folder / "new.dff") + "\"\r\n-save\r\n-close\r\n";
    const auto script = file("script.txt", Bytes(text.begin(), text.end()));
    // The archive is refused at the -open, before the import could place data after the far
    // record.
    EXPECT_EQ(runCommandLine({"-script", script}, *fs, console), exitFailure);
    EXPECT_THAT(console.lines,
                Contains(HasSubstr("Fehler in Zeile 1: Das Archiv verletzt schon die Leseregeln")));
    EXPECT_EQ(readBytes(img), bytes);

    EXPECT_EQ(runCommandLine({"-rebuild", img}, *fs, console), exitSuccess);
    // The same script runs again after the rebuild, so the errors of its first run are cleared
    // away.
    console.lines.clear();
    EXPECT_EQ(runCommandLine({"-script", script}, *fs, console), exitSuccess);
    EXPECT_EQ(runCommandLine({"-check", img}, *fs, console), exitSuccess);
    // The import of 3000 bytes may add two sectors, so at most 20,480 bytes. A larger file would
    // mean that the far record still decides where new data goes.
    EXPECT_LE(std::filesystem::file_size(img), 16u * 1024 + 2 * 2048);
    EXPECT_EQ(gameView(img).at("new.dff"), padded(patterned(3000, 1)));
}

// Sector 2,000,000 starts at byte 4,096,000,000, past the end of the file but below 4 GiB, which
// is 4,294,967,296. Sector 3,000,000 starts at 6,144,000,000 and breaks both rules, so it has to
// be reported twice.
INSTANTIATE_TEST_SUITE_P(
    Table, FarRecordTest,
    ::testing::Values(FarRecord{"sector 2,000,000",
                                2000000,
                                {"„pad“ (Sektor 2000000, Größe 0) liegt hinter dem Dateiende"}},
                      FarRecord{"sector 3,000,000, past 4 GiB",
                                3000000,
                                {"„pad“ (Sektor 3000000, Größe 0) liegt hinter dem Dateiende",
                                 "„pad“ (Sektor 3000000, Größe 0) liegt jenseits von 4 GiB"}}));

// Reproducer: -list printed names' raw bytes; an ESC[2J cleared the terminal.
TEST_F(CommandLineTest, ListShowsControlBytesInNamesEscaped) {
    // The third name holds a plain backslash. It is shown doubled, so a name that really contains
    // the characters \x1B cannot be mistaken for an escaped control byte.
    writeVersionTwo(img, versionTwoChain({{"\x1b[2J.dff", 1}, {"a\rb.txd", 1}, {"back\\slash.col", 1}}));
    EXPECT_EQ(run({"-list", img}), exitSuccess);
    for (const std::string& line : console.lines) {
        // No line may hold the raw bytes, whichever part of it they might come from.
        EXPECT_EQ(line.find_first_of("\x1b\r"), std::string::npos) << line;
    }
    EXPECT_THAT(console.lines, Contains(HasSubstr("  \\x1B[2J.dff")));
    EXPECT_THAT(console.lines, Contains(HasSubstr("  a\\x0Db.txd")));
    EXPECT_THAT(console.lines, Contains(HasSubstr("  back\\\\slash.col")));
}

// Reproducer: two scripts at once, and one lost its imports while -check still passed.
// The other session holds the archive from -open to -close; a script meanwhile fails at its -open.
TEST_F(CommandLineTest, AScriptWhileAnotherSessionHoldsTheArchiveFailsAtItsOpen) {
    file("first.dff", patterned(3000, 1));
    file("second.txd", patterned(4000, 2));
    const auto path = script({"-open \"@gta3.img\"", "-import \"@second.txd\"", "-save", "-close"});
    {
        // The inner block ends this session: the archive is released when the object goes out of
        // scope, and the second run of the script below depends on that.
        Archive session = Archive::open(*fs, img);
        session.import(folder / "first.dff");
        EXPECT_EQ(run({"-script", path}), exitFailure);
        EXPECT_THAT(console.lines,
                    Contains(HasSubstr("Fehler in Zeile 1: Datei wird gerade von einem anderen Programm")));
        // Listing is refused as well, though it would not change anything.
        EXPECT_EQ(run({"-list", img}), exitFailure);
        EXPECT_THAT(console.lines.back(), HasSubstr("Datei wird gerade von einem anderen Programm"));
        session.save();
    }
    EXPECT_EQ(gameView(img).at("first.dff"), padded(patterned(3000, 1)));
    EXPECT_EQ(run({"-script", path}), exitSuccess);
    // The two entries from the start, first.dff from the session and second.txd from the script. A
    // lost import would leave three.
    EXPECT_EQ(gameView(img).size(), 4u);
}

TEST_F(CommandLineTest, ListShowsEveryRecord) {
    EXPECT_EQ(run({"-list", img}), exitSuccess);
    EXPECT_THAT(console.lines, Contains(HasSubstr("androm.dff")));
    EXPECT_THAT(console.lines, Contains(HasSubstr("at400.txd")));
    EXPECT_EQ(console.lines.back(), "2 Einträge, Version 2");
}

TEST_F(CommandLineTest, WrongArgumentsShowTheUsage) {
    // No arguments, a command without its path, an unknown command, and one path too many. All
    // four get the usage status, which is separate from a failed run.
    for (const auto& arguments : std::vector<std::vector<std::filesystem::path>>{
             {}, {"-script"}, {"-extract", img}, {"-list", img, img}}) {
        EXPECT_EQ(run(arguments), exitUsage);
        EXPECT_THAT(console.lines.front(), HasSubstr("Aufruf"));
    }
}

struct BrokenArchive {
    const char* what;
    // Written into the directory as they stand, faults included.
    std::vector<Record> records;
    const char* breach;
};

void PrintTo(const BrokenArchive& c, std::ostream* os) {
    *os << c.what;
}

// Does not build on CommandLineTest, whose constructor would write an intact archive first.
class CheckAndRebuildTest : public ArchiveFixture, public ::testing::WithParamInterface<BrokenArchive> {
protected:
    const std::filesystem::path img = folder / "gta3.img";
    RecordingReport console;
};

// The expected contents come from the damaged archive itself, read before the rebuild. The rebuild
// may move data, but each name must afterwards give the bytes it gave before.
TEST_P(CheckAndRebuildTest, CheckReportsTheBreachAndRebuildRepairsIt) {
    writeVersionTwo(img, GetParam().records);
    // What each name should read after the rebuild: the sectors of its first record, as they are now.
    const Bytes original = readBytes(img);
    // emplace keeps the first record of a name. In the duplicate case b.txd is therefore expected
    // with the bytes of sector 2, not those of sector 3.
    GameView expected;
    for (const Record& record : GetParam().records) {
        const auto from = original.begin() + static_cast<std::ptrdiff_t>(record.offset * sectorBytes);
        // A name without a dot is none the game reads, so the record x in the overlap case is left
        // out.
        if (record.name.view().find('.') != std::string::npos) {
            expected.emplace(record.name.str(),
                             Bytes(from, from + static_cast<std::ptrdiff_t>(record.size * sectorBytes)));
        }
    }
    EXPECT_EQ(runCommandLine({"-check", img}, *fs, console), exitFailure);
    EXPECT_THAT(console.lines, Contains(HasSubstr(GetParam().breach)));

    EXPECT_EQ(runCommandLine({"-rebuild", img}, *fs, console), exitSuccess);
    // Without this, the report of the first check would still be there and the exact match below
    // would fail.
    console.lines.clear();
    EXPECT_EQ(runCommandLine({"-check", img}, *fs, console), exitSuccess);
    EXPECT_THAT(console.lines, ElementsAre(HasSubstr("In Ordnung")));
    EXPECT_EQ(gameView(img), expected);
    // The folder holds the archive alone, so the rebuild has left no temporary file or journal.
    EXPECT_THAT(std::vector<std::filesystem::path>(std::filesystem::directory_iterator(folder.path()), {}),
                ElementsAre(img));
}

// In the gap case sector 2 belongs to nobody. In the overlap case a.dff covers sectors 1 to 3 and
// b.txd sectors 2 and 3, so the rebuild has to give each its own copy of what they share. In the
// last case a.dff starts at sector 0, so its content is the directory's bytes as they were before
// the rebuild.
INSTANTIATE_TEST_SUITE_P(
    HandMade, CheckAndRebuildTest,
    ::testing::Values(
        BrokenArchive{"gap", {{"a.dff", 1, 1}, {"b.txd", 3, 1}}, "Lücke in der Kette"},
        BrokenArchive{"overlap", {{"a.dff", 1, 3}, {"x", 0, 0}, {"b.txd", 2, 2}}, "Überlappung"},
        BrokenArchive{"duplicate", {{"a.dff", 1, 1}, {"b.txd", 2, 1}, {"b.txd", 3, 1}}, "Doppelter Name"},
        BrokenArchive{"data in the directory", {{"a.dff", 0, 1}, {"b.txd", 1, 1}}, "liegt im Verzeichnis"}));

TEST_F(ArchiveFixture, RebuildRefusesARecordPastTheEndAndChangesNothing) {
    const auto img = folder / "gta3.img";
    writeVersionTwo(img, versionTwoChain({{"a.dff", 1}, {"b.txd", 3}}));
    Bytes bytes = readBytes(img);
    // b.txd comes last, so cutting off one sector leaves it two of its three. Unlike a gap or an
    // overlap, this cannot be repaired by moving data, because part of the entry no longer exists.
    bytes.resize(bytes.size() - sectorBytes);
    writeBytes(img, bytes);
    RecordingReport console;
    EXPECT_EQ(runCommandLine({"-rebuild", img}, *fs, console), exitFailure);
    EXPECT_THAT(console.lines.back(), HasSubstr("reicht über das Dateiende hinaus"));
    // The refusal has to come before the archive is written, so its bytes stay as they were, cut
    // end included.
    EXPECT_EQ(readBytes(img), bytes);
    EXPECT_THAT(std::vector<std::filesystem::path>(std::filesystem::directory_iterator(folder.path()), {}),
                ElementsAre(img));
}

TEST_F(ArchiveFixture, CheckPassesOnAStockLayout) {
    const auto img = folder / "gta3.img";
    writeVersionTwo(img, versionTwoChain({{"a.dff", 1}, {"b.txd", 2}}));
    RecordingReport console;
    EXPECT_EQ(runCommandLine({"-check", img}, *fs, console), exitSuccess);
    // Compared as a whole and as the single line, so any extra warning about an intact archive
    // fails the test.
    EXPECT_THAT(console.lines, ElementsAre("In Ordnung: 2 Einträge, das Spiel liest jeden richtig."));
}

TEST_F(ArchiveFixture, RebuildCompactsAVersionOneArchive) {
    const auto img = folder / "gta3.img";
    // Sectors count from 0 here, as the archive file holds no directory before its data. The
    // record __free__ has no dot, covers sectors 1 to 4 and is dropped by the rebuild.
    writeVersionOne(img, {{"a.dff", 0, 1}, {"__free__", 1, 4}, {"b.txd", 5, 2}});
    RecordingReport console;
    EXPECT_EQ(runCommandLine({"-rebuild", img}, *fs, console), exitSuccess);
    // b.txd moves from sector 5 to sector 1, directly after a.dff.
    EXPECT_EQ(recordsOf(img), chainOf({{"a.dff", 1}, {"b.txd", 2}}, 0));
    EXPECT_EQ(gameView(img).at("b.txd"), storedContent("b.txd", 2));
    // The file shrinks from seven sectors to the three that are still in use, so the space behind
    // the moved entry is cut off and not just left unused.
    EXPECT_EQ(readBytes(img).size(), 3 * 2048u);
}

} // namespace
} // namespace velmora::imgarchive::testing
