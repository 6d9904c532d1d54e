// The virtual clock's order of ticks due together, and where an error of a nested handler goes.

#include "tests/support/model_fixture.h"
#include "ui/button.h"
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

} // namespace
} // namespace velmora::ui
