// What the player is told at the end, from the engine's report, the tool's end and its result file.

#include "installation/completion.h"
#include "platform/file_system_reasons.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace velmora::install {
namespace {

// Hand-made install reports, tool endings and tool results go into InstallationFailures, and the
// what/reason pairs that come back are compared with exact German sentences. The results declared
// at the top are shared by the rows of the first table, so changing one changes what several rows
// test. CompletionMessage and ListNote are then checked on failures built by hand, apart from the
// rules that find them. No tool runs and no file is touched: the paths are plain text that must
// turn up in the messages.
const std::string logPath = "C:\\Velmora\\script.log";

using platform::ErrorSystem;
using platform::ToolCommandResult;
using platform::ToolOutcome;
using platform::ToolResult;

// A script line that went well. The values are positional and must follow the member order of
// ToolCommandResult: line, command, outcome, error system, error code, name. The name stays empty
// for commands without one, such as -save.
ToolCommandResult done(std::uint64_t line, const char* command, const char* name = "") {
    return {line, command, ToolOutcome::ok, ErrorSystem::none, 0, name};
}

// The number after the lines is 0 here and 1 in the results below, which each hold a failed line.
const ToolResult clean{{done(1, "-open", "gta3.img"), done(2, "-save"), done(3, "-close")}, 0};
const ToolResult failedImport{{done(1, "-open", "gta3.img"),
                               {2, "-import", ToolOutcome::notFound, ErrorSystem::windows, 2, "androm.dff"},
                               done(3, "-save"),
                               done(4, "-close")},
                              1};
// The game holds the archive: the open line fails, and so does every line after it.
const ToolResult archiveInUse{{{1, "-open", ToolOutcome::inUse, ErrorSystem::windows, 32, "gta3.img"},
                               {2, "-import", ToolOutcome::notOpen, ErrorSystem::none, 0, "androm.dff"},
                               {3, "-save", ToolOutcome::notOpen, ErrorSystem::none, 0, ""},
                               {4, "-close", ToolOutcome::notOpen, ErrorSystem::none, 0, ""}},
                              1};
// One cause, two failed lines: the save carries the system's code, the close has none. Both are
// reported, unlike the notOpen lines after a failed open, because the close adds that the changes
// were not saved.
const ToolResult diskFull{{done(1, "-open", "gta3.img"),
                           done(2, "-import", "androm.dff"),
                           {3, "-save", ToolOutcome::systemError, ErrorSystem::windows, 112, ""},
                           {4, "-close", ToolOutcome::saveFailed, ErrorSystem::none, 0, ""}},
                          1};

// One copy that worked and one that was refused; only the refused one may show up as a failure.
// With this report the archive-in-use text also says that the other files are already copied,
// which it leaves out for an empty report.
InstallReport reportWithFailedCopy() {
    InstallReport report;
    report.steps.push_back(
        {StepKind::copy, "C:\\Velmora\\files\\stream.ini", "D:\\SA\\stream.ini", true, {}});
    // The false flag marks the step as failed, and the reason beside it must reach the player
    // unchanged.
    report.steps.push_back({StepKind::copy, "C:\\Velmora\\files\\data\\gta.dat", "D:\\SA\\data\\gta.dat",
                            false, platform::reasons::accessDenied});
    return report;
}

// Whole vectors are compared, so a surplus failure or another order breaks a row too: failures of
// the report come before those of the tool.
TEST(CompletionTest, FailuresComeFromTheReportTheExitCodeAndTheResult) {
    const ToolRun endedWell{ToolState::ended, 0, {}};
    // This text appears in the message only when there is no result. A clean result makes the
    // failed wait irrelevant, and a result with a failed import reports that import alone.
    const std::string waitFailed = "WaitForSingleObject: Zugriff verweigert";
    struct Case {
        const char* name;
        InstallReport report;
        ToolRun tool;
        std::optional<ToolResult> result;
        std::vector<InstallFailure> expected;
    };
    // The rows fix which source has the say. Where a result exists, its failed lines are the
    // tool's failures and the exit code adds none: code 1 with failedImport gives one failure, not
    // two. Without a result the tool's state decides between the exit code, the warning that it
    // still runs, the reason it did not start and an unknown end. A result line numbered 0, as for
    // the empty script, is named without "Zeile".
    const Case cases[] = {
        {"all well", {}, endedWell, clean, {}},
        {"a failed copy",
         reportWithFailedCopy(),
         endedWell,
         clean,
         {{"Kopieren von C:\\Velmora\\files\\data\\gta.dat nach D:\\SA\\data\\gta.dat",
           platform::reasons::accessDenied}}},
        {"a failed import",
         {},
         {ToolState::ended, 1, {}},
         failedImport,
         {{"SparkCS.exe, Zeile 2",
           "androm.dff: Datei oder Ordner nicht gefunden (Datei nicht gefunden, Windows-Fehler 2)"}}},
        {"the archive in use: its open fails, and that is the one reason",
         reportWithFailedCopy(),
         {ToolState::ended, 1, {}},
         archiveInUse,
         {{"Kopieren von C:\\Velmora\\files\\data\\gta.dat nach D:\\SA\\data\\gta.dat",
           platform::reasons::accessDenied},
          {"SparkCS.exe, Zeile 1",
           "gta3.img: die Datei wird gerade von einem anderen Programm benutzt (läuft das Spiel noch?) "
           "(die Datei wird gerade von einem anderen Programm benutzt, Windows-Fehler 32). Deshalb wurde "
           "nichts in gta3.img eingetragen, das Archiv ist unverändert; "
           "die übrigen Dateien sind aber schon "
           "kopiert"}}},
        {"the archive in use, nothing copied",
         {},
         {ToolState::ended, 1, {}},
         archiveInUse,
         {{"SparkCS.exe, Zeile 1",
           "gta3.img: die Datei wird gerade von einem anderen Programm benutzt (läuft das Spiel noch?) "
           "(die Datei wird gerade von einem anderen Programm benutzt, Windows-Fehler 32). Deshalb wurde "
           "nichts in gta3.img eingetragen, das Archiv ist unverändert"}}},
        {"a full disk at the save: the code in words, the close naming what was not saved",
         {},
         {ToolState::ended, 1, {}},
         diskFull,
         {{"SparkCS.exe, Zeile 3", "ein Fehler des Systems (Der Datenträger ist voll, Windows-Fehler 112)"},
          {"SparkCS.exe, Zeile 4", "Änderungen wurden nicht gespeichert, weil das Speichern fehlgeschlagen "
                                   "ist; das Archiv ist unverändert"}}},
        {"exit code 1 without a result",
         {},
         {ToolState::ended, 1, {}},
         std::nullopt,
         {{"SparkCS.exe", "endete mit dem Fehlercode 1; Einzelheiten stehen in " + logPath}}},
        {"an empty script",
         {},
         {ToolState::ended, 1, {}},
         ToolResult{{{0, "-", ToolOutcome::invalidScript, ErrorSystem::none, 0, ""}}, 1},
         {{"SparkCS.exe", "das Skript ist leer oder unlesbar"}}},
        {"still running",
         {},
         {ToolState::running, 0, {}},
         std::nullopt,
         {{"SparkCS.exe", "arbeitet noch immer an gta3.img. Starte das Spiel erst, wenn das Fenster von "
                          "SparkCS.exe verschwunden ist; ob alles eingetragen wurde, steht dann in " +
                              logPath}}},
        {"never started",
         {},
         {ToolState::notStarted, 0, "Datei nicht gefunden (C:\\Velmora\\SparkCS.exe)"},
         std::nullopt,
         {{"SparkCS.exe starten", "Datei nicht gefunden (C:\\Velmora\\SparkCS.exe)"}}},
        {"no handle, but the result is there", {}, {ToolState::unknown, 0, {}}, clean, {}},
        {"no handle and no result",
         {},
         {ToolState::unknown, 0, {}},
         std::nullopt,
         {{"SparkCS.exe",
           "wie es geendet hat, lässt sich nicht feststellen, deshalb ist nicht bestätigt, dass "
           "gta3.img vollständig und heil ist; Einzelheiten stehen in " +
               logPath}}},
        // Watching the tool failed: that is no "exit code 0", and only the result can still tell.
        {"the wait failed and there is no result",
         {},
         {ToolState::unknown, 0, waitFailed},
         std::nullopt,
         {{"SparkCS.exe", "wie es geendet hat, lässt sich nicht feststellen (" + waitFailed +
                              "), deshalb ist nicht bestätigt, dass gta3.img vollständig und heil ist; "
                              "Einzelheiten stehen in " +
                              logPath}}},
        {"the wait failed, but the result is there", {}, {ToolState::unknown, 0, waitFailed}, clean, {}},
        {"the wait failed and the result names a failure",
         {},
         {ToolState::unknown, 0, waitFailed},
         failedImport,
         {{"SparkCS.exe, Zeile 2",
           "androm.dff: Datei oder Ordner nicht gefunden (Datei nicht gefunden, Windows-Fehler 2)"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InstallationFailures(c.report, c.tool, c.result, logPath), c.expected);
    }
}

TEST(CompletionTest, TheMessageIsTheFixedOneOnlyWhenNothingFailed) {
    // With no failures the note is dropped: "unbenutzt" must not appear in the text.
    EXPECT_EQ(CompletionMessage({}, "unbenutzt"), "Velmora - Automatische Installation abgeschlossen");
    std::vector<InstallFailure> failures;
    // Seven is two more than the message spells out: five steps are listed and the rest becomes
    // "und 2 weitere", while the headline still counts all 7.
    for (int i = 1; i <= 7; ++i)
        failures.push_back({"Schritt " + std::to_string(i), "Grund " + std::to_string(i)});
    const std::string note = ListNote("C:\\Velmora\\Installationsfehler.txt", true, {});
    EXPECT_EQ(
        CompletionMessage(failures, note),
        "Velmora - Die automatische Installation ist mit Fehlern beendet: 7 Schritte sind fehlgeschlagen.\n"
        "\n- Schritt 1: Grund 1\n- Schritt 2: Grund 2\n- Schritt 3: Grund 3\n- Schritt 4: Grund 4"
        "\n- Schritt 5: Grund 5\n- und 2 weitere\n\n"
        "Die vollständige Liste steht in C:\\Velmora\\Installationsfehler.txt.\n\n" +
            std::string(installAgainNote));
    // A single failure needs the singular "1 Schritt ist", and a list that could not be written is
    // reported with its reason instead of its place.
    EXPECT_EQ(
        CompletionMessage({failures[0]}, ListNote("C:\\L.txt", false, "Zugriff verweigert")),
        "Velmora - Die automatische Installation ist mit Fehlern beendet: 1 Schritt ist fehlgeschlagen.\n"
        "\n- Schritt 1: Grund 1\n\n"
        "Die vollständige Liste konnte nicht nach C:\\L.txt geschrieben werden (Zugriff verweigert).\n\n" +
            std::string(installAgainNote));
    // The comparisons above use installAgainNote itself and would accept any new wording, so the
    // advice that matters to the player is pinned here word for word.
    EXPECT_NE(std::string(installAgainNote).find("installiere noch einmal, bevor du spielst"),
              std::string::npos);
}

// Both systems' codes say a failure in the same words; a code the table lacks is named alone.
TEST(CompletionTest, SystemCodesComeWithTheWordsOfTheOneTable) {
    struct Case {
        ErrorSystem system;
        std::uint32_t code;
        std::string expected;
    };
    // Windows code 112 and ENOSPC must give the same words and differ only in "Windows-Fehler"
    // against "Fehler". The posix numbers are built from the constants, since a value such as that
    // of ENAMETOOLONG differs between platforms.
    const Case cases[] = {
        {ErrorSystem::windows, 112,
         "SparkCS.exe, Zeile 3: ein Fehler des Systems (Der Datenträger ist voll, Windows-Fehler 112)"},
        {ErrorSystem::posix, ENOSPC,
         "SparkCS.exe, Zeile 3: ein Fehler des Systems (Der Datenträger ist voll, Fehler " +
             std::to_string(ENOSPC) + ")"},
        {ErrorSystem::posix, ENAMETOOLONG,
         "SparkCS.exe, Zeile 3: ein Fehler des Systems (Der Dateiname oder der Pfad ist zu lang, Fehler " +
             std::to_string(ENAMETOOLONG) + ")"},
        {ErrorSystem::windows, 4242, "SparkCS.exe, Zeile 3: ein Fehler des Systems (Windows-Fehler 4242)"},
    };
    for (const Case& c : cases) {
        const ToolResult result{{{3, "-save", ToolOutcome::systemError, c.system, c.code, ""}}, 1};
        const auto failures = InstallationFailures({}, {ToolState::ended, 1, {}}, result, logPath);
        // Stops here on an empty list, before failures[0] would read past its end.
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].what + ": " + failures[0].reason, c.expected) << c.code;
    }
}

TEST(CompletionTest, TheListHoldsEveryFailure) {
    // The byte order mark stands in a literal of its own because a hex escape takes in every hex
    // digit that follows: joined to "Fehler", \xBF would swallow the F and the e. Lines end in
    // \r\n, the last one included.
    EXPECT_EQ(FailureListText({{"a", "1"}, {"b", "2"}}),
              "\xEF\xBB\xBF"
              "Fehler bei der automatischen Installation von Velmora:\r\na: 1\r\nb: 2\r\n");
}

} // namespace
} // namespace velmora::install
