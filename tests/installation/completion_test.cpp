// What the player is told at the end, from the engine's report, the tool's end and its log.

#include "installation/completion.h"
#include "platform/file_system_reasons.h"
#include "platform/windows_error_words.h"

#include <gtest/gtest.h>

namespace velmora::install {
namespace {

const std::string logPath = "C:\\Velmora\\script.log";
const std::string bom = "\xEF\xBB\xBF";
const std::string cleanLog = bom + "Öffne D:\\SA\\models\\gta3.img (1/3)\r\nSpeichere das Archiv (2/3)\r\n"
                                   "Schließe das Archiv (3/3)\r\nFertig: alle 3 Befehle erfolgreich.\r\n";
const std::string failedImportLog =
    bom +
    "Öffne D:\\SA\\models\\gta3.img (1/4)\r\nImportiere androm.dff (2/4)\r\n"
    "Fehler in Zeile 2: Datei nicht gefunden: C:\\Velmora\\files\\models\\gta3.img\\shuttle\\androm.dff\r\n"
    "Speichere das Archiv (3/4)\r\nSchließe das Archiv (4/4)\r\n"
    "Fertig mit Fehlern: 1 von 4 Befehlen fehlgeschlagen (Zeile 2).\r\n";

// The game holds the archive: the open line fails, and so does every line after it.
const std::string archiveInUseLog =
    bom + "Öffne D:\\SA\\models\\gta3.img (1/4)\r\n"
          "Fehler in Zeile 1: Datei wird gerade von einem anderen Programm benutzt (läuft das Spiel noch?): "
          "D:\\SA\\models\\gta3.img\r\n"
          "Importiere androm.dff (2/4)\r\n"
          "Fehler in Zeile 2: kein Archiv geöffnet (es fehlt ein erfolgreiches -open davor)\r\n"
          "Speichere das Archiv (3/4)\r\n"
          "Fehler in Zeile 3: kein Archiv geöffnet (es fehlt ein erfolgreiches -open davor)\r\n"
          "Schließe das Archiv (4/4)\r\n"
          "Fehler in Zeile 4: kein Archiv geöffnet (es fehlt ein erfolgreiches -open davor)\r\n"
          "Fertig mit Fehlern: 4 von 4 Befehlen fehlgeschlagen (Zeile 1, Zeile 2, Zeile 3, Zeile 4).\r\n";

// As the tool writes it when the disk fills while it saves.
const std::string diskFullLog =
    bom + "Öffne D:\\SA\\models\\gta3.img (1/5)\r\nImportiere androm.dff (2/5)\r\n"
          "Importiere at400.dff (3/5)\r\nSpeichere das Archiv (4/5)\r\n"
          "Fehler in Zeile 4: Dateifehler bei D:\\SA\\models\\gta3.img (Windows-Fehler 112)\r\n"
          "Schließe das Archiv (5/5)\r\n"
          "Fehler in Zeile 5: 2 Importe wurden nicht gespeichert, weil das Speichern fehlgeschlagen ist; das "
          "Archiv ist unverändert\r\n"
          "Fertig mit Fehlern: 2 von 5 Befehlen fehlgeschlagen (Zeile 4, Zeile 5).\r\n";

InstallReport reportWithFailedCopy() {
    InstallReport report;
    report.steps.push_back(
        {StepKind::copy, "C:\\Velmora\\files\\stream.ini", "D:\\SA\\stream.ini", true, {}});
    report.steps.push_back({StepKind::copy, "C:\\Velmora\\files\\data\\gta.dat", "D:\\SA\\data\\gta.dat",
                            false, platform::reasons::accessDenied});
    return report;
}

TEST(CompletionTest, FailuresComeFromTheReportTheExitCodeAndTheLog) {
    const ToolRun endedWell{ToolState::ended, 0, {}};
    const std::string waitFailed = "WaitForSingleObject: Zugriff verweigert";
    struct Case {
        const char* name;
        InstallReport report;
        ToolRun tool;
        std::optional<std::string> log;
        std::vector<InstallFailure> expected;
    };
    const Case cases[] = {
        {"all well", {}, endedWell, cleanLog, {}},
        {"all well, log without byte-order mark", {}, endedWell, cleanLog.substr(3), {}},
        {"a failed copy",
         reportWithFailedCopy(),
         endedWell,
         cleanLog,
         {{"Kopieren von C:\\Velmora\\files\\data\\gta.dat nach D:\\SA\\data\\gta.dat",
           platform::reasons::accessDenied}}},
        {"a failed import in the log",
         {},
         {ToolState::ended, 1, {}},
         failedImportLog,
         {{"SparkCS.exe, Zeile 2",
           "Datei nicht gefunden: C:\\Velmora\\files\\models\\gta3.img\\shuttle\\androm.dff"}}},
        {"the archive in use: its open fails, and that is the one reason",
         reportWithFailedCopy(),
         {ToolState::ended, 1, {}},
         archiveInUseLog,
         {{"Kopieren von C:\\Velmora\\files\\data\\gta.dat nach D:\\SA\\data\\gta.dat",
           platform::reasons::accessDenied},
          {"SparkCS.exe, Zeile 1",
           "Datei wird gerade von einem anderen Programm benutzt (läuft das Spiel noch?): "
           "D:\\SA\\models\\gta3.img. Deshalb wurde nichts in gta3.img eingetragen, das Archiv ist "
           "unverändert; die übrigen Dateien sind aber schon kopiert"}}},
        {"the archive in use, nothing copied",
         {},
         {ToolState::ended, 1, {}},
         archiveInUseLog,
         {{"SparkCS.exe, Zeile 1",
           "Datei wird gerade von einem anderen Programm benutzt (läuft das Spiel noch?): "
           "D:\\SA\\models\\gta3.img. Deshalb wurde nichts in gta3.img eingetragen, das Archiv ist "
           "unverändert"}}},
        {"a full disk at the save: the code in words, the close naming the failed save",
         {},
         {ToolState::ended, 1, {}},
         diskFullLog,
         {{"SparkCS.exe, Zeile 4",
           "Dateifehler bei D:\\SA\\models\\gta3.img (Der Datenträger ist voll, Windows-Fehler 112)"},
          {"SparkCS.exe, Zeile 5",
           "2 Importe wurden nicht gespeichert, weil das Speichern fehlgeschlagen ist; "
           "das Archiv ist unverändert"}}},
        {"exit code 1 with a log that names nothing",
         {},
         {ToolState::ended, 1, {}},
         std::nullopt,
         {{"SparkCS.exe", "endete mit dem Fehlercode 1; Einzelheiten stehen in " + logPath}}},
        {"an empty script",
         {},
         {ToolState::ended, 1, {}},
         bom + "Fehler: das Skript ist leer, es enthält keinen Befehl.\r\n",
         {{"SparkCS.exe", "das Skript ist leer, es enthält keinen Befehl."}}},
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
        {"no handle, but the log is complete", {}, {ToolState::unknown, 0, {}}, cleanLog, {}},
        {"no handle and the log is unfinished",
         {},
         {ToolState::unknown, 0, {}},
         bom + "Öffne D:\\SA\\models\\gta3.img (1/3)\r\n",
         {{"SparkCS.exe",
           "wie es geendet hat, lässt sich nicht feststellen, deshalb ist nicht bestätigt, dass "
           "gta3.img vollständig und heil ist; Einzelheiten stehen in " +
               logPath}}},
        // Watching the tool failed: that is no "exit code 0", and only the log can still tell.
        {"the wait failed and there is no log",
         {},
         {ToolState::unknown, 0, waitFailed},
         std::nullopt,
         {{"SparkCS.exe", "wie es geendet hat, lässt sich nicht feststellen (" + waitFailed +
                              "), deshalb ist nicht bestätigt, dass gta3.img vollständig und heil ist; "
                              "Einzelheiten stehen in " +
                              logPath}}},
        {"the wait failed, but the log is complete", {}, {ToolState::unknown, 0, waitFailed}, cleanLog, {}},
        {"the wait failed and the log names a failure",
         {},
         {ToolState::unknown, 0, waitFailed},
         failedImportLog,
         {{"SparkCS.exe, Zeile 2",
           "Datei nicht gefunden: C:\\Velmora\\files\\models\\gta3.img\\shuttle\\androm.dff"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto log = c.log ? std::optional<std::string_view>(*c.log) : std::nullopt;
        EXPECT_EQ(InstallationFailures(c.report, c.tool, log, logPath), c.expected);
    }
}

TEST(CompletionTest, TheMessageIsTheFixedOneOnlyWhenNothingFailed) {
    EXPECT_EQ(CompletionMessage({}, "unbenutzt"), "Velmora - Automatische Installation abgeschlossen");
    std::vector<InstallFailure> failures;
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
    EXPECT_EQ(
        CompletionMessage({failures[0]}, ListNote("C:\\L.txt", false, "Zugriff verweigert")),
        "Velmora - Die automatische Installation ist mit Fehlern beendet: 1 Schritt ist fehlgeschlagen.\n"
        "\n- Schritt 1: Grund 1\n\n"
        "Die vollständige Liste konnte nicht nach C:\\L.txt geschrieben werden (Zugriff verweigert).\n\n" +
            std::string(installAgainNote));
    EXPECT_NE(std::string(installAgainNote).find("installiere noch einmal, bevor du spielst"),
              std::string::npos);
}

TEST(CompletionTest, WindowsErrorCodesComeWithTheirWords) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"Dateifehler bei x (Windows-Fehler 112)",
         "Dateifehler bei x (Der Datenträger ist voll, Windows-Fehler 112)"},
        {"Windows-Fehler 39 und Windows-Fehler 21",
         "Der Datenträger ist voll, Windows-Fehler 39 und Das Laufwerk ist nicht bereit, Windows-Fehler 21"},
        {"Windows-Fehler 4242 bleibt", "Windows-Fehler 4242 bleibt"},
        {"Windows-Fehler ohne Zahl", "Windows-Fehler ohne Zahl"},
        {"nichts davon", "nichts davon"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::WithWindowsErrorWords(c.text), c.expected) << c.text;
}

TEST(CompletionTest, TheListHoldsEveryFailure) {
    EXPECT_EQ(FailureListText({{"a", "1"}, {"b", "2"}}),
              "\xEF\xBB\xBF"
              "Fehler bei der automatischen Installation von Velmora:\r\na: 1\r\nb: 2\r\n");
}

} // namespace
} // namespace velmora::install
