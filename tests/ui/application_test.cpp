// The virtual clock's order of ticks due together, and where an error of a nested handler goes.

#include "tests/support/model_fixture.h"
#include "ui/button.h"
#include "ui/fake/recording_log.h"
#include "ui/timer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::ui {
namespace {

struct ClockTest : testing::ModelFixture, ::testing::Test {
    Window window{app, "Form1"};
};

// The timing rules shared with the native loop are in timing_cases.cpp; these are the virtual clock's and
// the model's own.

TEST_F(ClockTest, TimersDueAtTheSameMomentTickInTheOrderTheyStarted) {
    Timer early{window, "Early", 100, true};
    Timer late{window, "Late", 50, true};
    std::vector<std::string> log;
    early.onTimer = [&] { log.push_back("early@" + std::to_string(clock.now())); };
    late.onTimer = [&] { log.push_back("late@" + std::to_string(clock.now())); };
    clock.advance(100);
    EXPECT_EQ(log, (std::vector<std::string>{"late@50", "early@100", "late@100"}));
}

TEST_F(ClockTest, NestedHandlerErrorReachesTheOutermostHandler) {
    window.setVisible(true);
    Window other{app, "Form2"};
    other.onShow = [] { throw std::runtime_error("Fehler beim Anzeigen"); };
    Button b{window, "B"};
    bool afterShow = false;
    b.onClick = [&] {
        other.show();
        afterShow = true;
    };
    b.click();
    EXPECT_FALSE(afterShow); // the click handler is left, as the exception passes through it
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"Fehler beim Anzeigen"}));
}

// A failure caught where the system called the program: a lasting one (in painting) comes again while its
// box is open, and timers must not run inside the procedure that failed.
TEST_F(ClockTest, AFailureAtTheSystemsCallIsShownOncePerKindWithTicksHeld) {
    std::vector<std::string> logLines;
    RecordingLog log{logLines};
    app.setLog(log);
    Timer ticker{window, "Ticker", 10, true};
    int ticks = 0;
    ticker.onTimer = [&] { ++ticks; };
    const std::runtime_error painting("Das Fenster ließ sich nicht zeichnen.");
    int boxes = 0;
    dialogs.whileOpen = [&](const ScriptedDialogs::Shown&) {
        ++boxes;
        clock.advance(100);
        EXPECT_EQ(ticks, 0) << "a tick inside the failed procedure";
        app.showFailure(painting); // the box's own loop repaints and fails again
    };
    app.showFailure(painting);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(ticks, 1) << "the missed intervals give one tick once the box is closed";
    dialogs.whileOpen = nullptr;
    app.showFailure(painting);
    app.showFailure(std::runtime_error("Ein anderer Fehler."));
    EXPECT_EQ(dialogs.texts(),
              (std::vector<std::string>{"Das Fenster ließ sich nicht zeichnen.", "Ein anderer Fehler."}));
    EXPECT_EQ(logLines, (std::vector<std::string>{"Fehler: Das Fenster ließ sich nicht zeichnen.",
                                                  "Meldung „Velmora“: Das Fenster ließ sich nicht zeichnen.",
                                                  "Antwort: OK", "Fehler: Ein anderer Fehler.",
                                                  "Meldung „Velmora“: Ein anderer Fehler.", "Antwort: OK"}));
}

} // namespace
} // namespace velmora::ui
