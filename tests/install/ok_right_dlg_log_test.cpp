// The diagnostic log of an installation as support reads it: the steps in the order they were done and
// before the tool starts, the tool's start and end, every box with its answer, and each refusal.

#include "install/ok_right_dlg.h"
#include "installation/completion.h"
#include "tests/install/install_dialog_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora::install {
namespace {

using testing::app;
using testing::game;

// The index of the first line that starts with `start` and holds `part`, or none.
std::optional<std::size_t> lineOf(const std::vector<std::string>& lines, const std::string& start,
                                  const std::string& part = {}) {
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.starts_with(start) && line.find(part) != std::string::npos;
    });
    if (found == lines.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - lines.begin());
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

struct InstallLog : testing::InstallDialogFixture, ::testing::Test {
    InstallLog() {
        show();
        confirmGame();
        dialog().CheckListBox1.setChecked(0, true);
        logLines.clear();
    }

    // Each of `expected` (a line's start and a part of it) is in the log, in this order.
    void expectInOrder(const std::vector<std::pair<std::string, std::string>>& expected) {
        std::size_t previous = 0;
        for (const auto& [start, part] : expected) {
            const std::optional<std::size_t> at = lineOf(logLines, start, part);
            ASSERT_TRUE(at) << "no line \"" << start << "…" << part << "…\" in\n" << joined(logLines);
            EXPECT_GE(*at, previous) << start << part << " out of order in\n" << joined(logLines);
            previous = *at;
        }
    }
};

TEST_F(InstallLog, AFailingInstallationTellsEachStepTheToolAndTheMessageWithItsAnswer) {
    fileSystem.markInUse(game + "data\\gta.dat");
    shell.programState() = {false, 3, {}};
    dialogs.answer(ui::Answer::No);
    install(200'000);
    const std::string script = app + "script.txt";
    expectInOrder({
        {"Installation: Kopieren von " + app + "files\\data\\maps\\moonmod.ipl", ": gelungen"},
        {"Installation: Kopieren von " + app + "files\\data\\gta.dat nach " + game + "data\\gta.dat",
         ": fehlgeschlagen, "},
        {"Installation: Eintragen von ", "krater.dff in gta3.img: gelungen"},
        {"Installation: Kopieren von " + app + "files\\cleo\\gxthook.cleo", ": gelungen"},
        // The steps are written when done: before the tool is started, not with the final message.
        {"SparkCS.exe gestartet: \"" + app + "SparkCS.exe\" -script \"" + script + "\"",
         "(Skript " + script + ", im Ordner " + app + ")"},
        {"SparkCS.exe beendet: Exitcode 3 nach ", " s"},
        {"SparkCS.exe, Ergebnis: SparkCS.exe: endete mit dem Fehlercode 3", ""},
        {"Installation beendet: Velmora - Die automatische Installation ist mit Fehlern beendet", ""},
        {"Meldung „Velmora“: Velmora - Die automatische Installation ist mit Fehlern beendet: 2 Schritte",
         " | - "},
        {"Antwort: OK", ""},
    });
    EXPECT_FALSE(lineOf(logLines, "Frage")) << "no offer to start the game\n" << joined(logLines);
    EXPECT_FALSE(lineOf(logLines, "", "\n")) << "one line each";
}

TEST_F(InstallLog, AToolThatDoesNotStartIsLoggedWithItsCommandLine) {
    shell.failStarts("Die Datei wurde nicht gefunden");
    dialogs.answer(ui::Answer::No);
    install(200'000);
    expectInOrder({
        {"SparkCS.exe nicht gestartet: \"" + app + "SparkCS.exe\" -script",
         ": Die Datei wurde nicht gefunden"},
        {"Meldung „Velmora“: Das Archivwerkzeug SparkCS.exe konnte nicht gestartet werden", ""},
        {"Antwort: OK", ""},
        {"SparkCS.exe, Ergebnis: SparkCS.exe starten: Die Datei wurde nicht gefunden", ""},
    });
    EXPECT_FALSE(lineOf(logLines, "SparkCS.exe beendet"));
}

// Each refusal the player reads is in the log as its box, and nothing of an installation follows.
TEST_F(InstallLog, ARefusedInstallationTellsTheRefusal) {
    fileSystem.addFile(game + "models\\gta3.img", "archiv", platform::attributeReadOnly);
    install();
    expectInOrder({
        {"Meldung „Velmora“: ", game + "models\\gta3.img ist schreibgeschützt"},
        {"Antwort: OK", ""},
    });
    EXPECT_FALSE(lineOf(logLines, "Installation: ")) << joined(logLines);
    EXPECT_FALSE(lineOf(logLines, "SparkCS.exe")) << joined(logLines);
}

TEST_F(InstallLog, AGameThatCannotBeStartedIsLoggedWithTheAnswers) {
    installWithTheGameRefusing("Zugriff verweigert");
    expectInOrder({
        {"SparkCS.exe beendet: Exitcode 0", ""},
        {"SparkCS.exe, Ergebnis: ohne Fehler", ""},
        {"Meldung „Velmora“: " + std::string(completedMessage), ""},
        {"Frage „Bestätigen“ (Ja/Nein): " + std::string(startQuestion), ""},
        {"Antwort: Ja", ""},
        {"Meldung „Velmora“: San Andreas konnte nicht gestartet werden: Zugriff verweigert (" + game +
             "gta_sa.exe)",
         ""},
        {"Frage „Bestätigen“ (Ja/Nein): " + std::string(helpQuestion), ""},
        {"Antwort: Nein", ""},
    });
}

// The program closed while the worker works: the window set, which owns the log, is gone, and the log's
// line says where the work stopped: before its first file, or after the last one it finished.
TEST(InstallLogAtTheEnd, ClosingWhileTheWorkerWorksLogsWhereItStopped) {
    const struct {
        const char* name;
        bool copiesDone; // the worker has finished the copies, their end not handed back yet
    } cases[] = {{"before the first copy", false}, {"after the copies", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines;
        std::string lastCopy;
        {
            testing::InstallDialogFixture f(app, &lines);
            f.show();
            f.confirmGame();
            f.dialog().CheckListBox1.setChecked(0, true);
            f.fileWorkers.hold(true);
            f.dialog().OKBtn.click();
            ASSERT_TRUE(f.fileWorkers.finishOldest()) << "the checks";
            ASSERT_TRUE(f.clock.advanceUntil([&] { return f.fileWorkers.waiting() == 1; }, 30'000))
                << "the copies are held";
            if (c.copiesDone) {
                ASSERT_TRUE(f.fileWorkers.finishOldest());
                const auto copy = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) {
                    return line.starts_with("Installation: Kopieren von ");
                });
                ASSERT_NE(copy, lines.rend());
                const std::size_t to = copy->find(" nach ") + 6;
                lastCopy = copy->substr(to, copy->rfind(": ") - to);
            }
            lines.clear();
        }
        const auto ended = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.starts_with("Die Dateiarbeit endete mit dem Programm");
        });
        ASSERT_NE(ended, lines.end()) << joined(lines);
        const std::string where =
            c.copiesDone ? "nach " + lastCopy + ";" : "vor ihrer ersten Datei in " + game;
        EXPECT_NE(ended->find(where), std::string::npos) << *ended;
    }
}

} // namespace
} // namespace velmora::install
