// The rules of the user-interface thread: when ticks come, what a pause holds, where errors go.

#include "tests/support/model_fixture.h"
#include "ui/button.h"
#include "ui/timer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace velmora::ui {
namespace {

struct ClockTest : testing::ModelFixture, ::testing::Test {
    Window window{app, "Form1"};
    std::vector<std::int64_t> ticksOf(Timer& t, std::int64_t ms) {
        std::vector<std::int64_t> at;
        t.onTimer = [&] { at.push_back(clock.now()); };
        clock.advance(ms);
        return at;
    }
};

TEST_F(ClockTest, EnabledTimerTicksAtEachInterval) {
    Timer t{window, "T", 100, true};
    EXPECT_EQ(ticksOf(t, 350), (std::vector<std::int64_t>{100, 200, 300}));
}

TEST_F(ClockTest, DisabledOrZeroIntervalTimerNeverTicks) {
    Timer off{window, "Off", 10, false};
    Timer zero{window, "Zero", 0, true};
    EXPECT_TRUE(ticksOf(off, 100).empty());
    EXPECT_TRUE(ticksOf(zero, 100).empty());
}

TEST_F(ClockTest, TimerEnabledInsideHandlerTicksOneIntervalAfterItReturns) {
    Timer later{window, "Later", 30, false};
    Button b{window, "B"};
    window.setVisible(true);
    std::vector<std::int64_t> at;
    later.onTimer = [&] { at.push_back(clock.now()); };
    b.onClick = [&] {
        later.setEnabled(true);
        app.pause(50); // the handler goes on for a while after enabling
    };
    b.click();
    EXPECT_EQ(clock.now(), 50);
    clock.advance(100);
    EXPECT_EQ(at, (std::vector<std::int64_t>{80, 110, 140}));
}

TEST_F(ClockTest, IntervalsMissedDuringAPauseGiveOneTick) {
    Timer fast{window, "Fast", 1, true};
    int ticks = 0;
    std::vector<std::int64_t> at;
    fast.onTimer = [&] {
        at.push_back(clock.now());
        if (++ticks == 2)
            app.pause(40);
    };
    clock.advance(45);
    ASSERT_GE(at.size(), 4u);
    // Ticks at 1 and 2; the second pauses until 42; one tick right then, not forty; then every 1 ms.
    EXPECT_EQ((std::vector<std::int64_t>(at.begin(), at.begin() + 4)),
              (std::vector<std::int64_t>{1, 2, 42, 43}));
}

TEST_F(ClockTest, PauseHoldsOtherTimersAndTheyTickOnceAfterwards) {
    Timer slow{window, "Slow", 100, true};
    Timer other{window, "Other", 10, true};
    std::vector<std::string> log;
    slow.onTimer = [&] {
        log.push_back("slow@" + std::to_string(clock.now()));
        app.pause(55);
        log.push_back("slow-end@" + std::to_string(clock.now()));
    };
    other.onTimer = [&] {
        if (clock.now() >= 90 && clock.now() <= 170)
            log.push_back("other@" + std::to_string(clock.now()));
    };
    clock.advance(170);
    EXPECT_EQ(log, (std::vector<std::string>{"other@90", "slow@100", "slow-end@155", "other@155", "other@160",
                                             "other@170"}));
    // 100 then 110 come due at the same moment: the earlier-started timer goes first.
}

TEST_F(ClockTest, ChangingTheIntervalInsideItsHandlerRestartsTheCount) {
    Timer t{window, "T", 1, true};
    std::vector<std::int64_t> at;
    t.onTimer = [&] {
        at.push_back(clock.now());
        t.setInterval(100);
    };
    clock.advance(250);
    EXPECT_EQ(at, (std::vector<std::int64_t>{1, 101, 201}));
}

TEST_F(ClockTest, TimerDisabledInsideItsHandlerStops) {
    Timer t{window, "T", 5, true};
    int ticks = 0;
    t.onTimer = [&] {
        if (++ticks == 3)
            t.setEnabled(false);
    };
    clock.advance(100);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(clock.running(t));
}

TEST_F(ClockTest, InputDuringAHandlerIsHandledAfterIt) {
    window.setVisible(true);
    Button first{window, "First"};
    Button second{window, "Second"};
    std::vector<std::string> log;
    second.onClick = [&] { log.push_back("second"); };
    first.onClick = [&] {
        log.push_back("first-start");
        second.click(); // the player clicks while this handler is paused
        app.pause(100);
        log.push_back("first-end");
    };
    first.click();
    EXPECT_EQ(log, (std::vector<std::string>{"first-start", "first-end", "second"}));
}

TEST_F(ClockTest, EscapingExceptionIsShownAndTheProgramGoesOn) {
    window.setVisible(true);
    Button b{window, "B"};
    int clicks = 0;
    b.onClick = [&] {
        if (++clicks == 1)
            throw std::runtime_error("Datei nicht gefunden.");
    };
    Timer t{window, "T", 10, true};
    int ticks = 0;
    t.onTimer = [&] { ++ticks; };
    b.click();
    b.click();
    clock.advance(30);
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"Datei nicht gefunden."}));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(ticks, 3);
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

TEST_F(ClockTest, NothingRunsAfterTheApplicationEnds) {
    Timer t{window, "T", 10, true};
    int ticks = 0;
    t.onTimer = [&] {
        if (++ticks == 2)
            app.terminate();
    };
    clock.advance(100);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(clock.quitRequested());
}

} // namespace
} // namespace velmora::ui
