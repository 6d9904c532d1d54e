// The native clock keeps the model's timing rules: ticks only between handlers, a pause holds ticks and
// input but not painting, and a timer enabled inside a handler waits a full interval after it.

#include "tests/support/native_loop.h"
#include "ui/button.h"
#include "ui/memo.h"
#include "ui/timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::ui {
namespace {

using testing::handleOf;

struct ClockWindow : Window {
    explicit ClockWindow(Application& app)
        : Window(app, "Clock") {
        setClientSize({200, 100});
        Go.setBounds({10, 10, 60, 25});
        Log.setBounds({10, 40, 180, 50});
    }
    Button Go{*this, "Go"};
    Memo Log{*this, "Log"};
    Timer Fast{*this, "Fast", 10, false};
    Timer Slow{*this, "Slow", 400, false};
};

struct NativeClock : testing::NativeFixture, ::testing::Test {
    NativeClock() {
        window.create();
        window.show();
    }
    void record(const std::string& what) { events.push_back(what); }
    ClockWindow window{app};
    std::vector<std::string> events;
};

TEST_F(NativeClock, APauseHoldsTicksAndInputAndThenGivesOneTick) {
    int ticks = 0;
    window.Fast.onTimer = [&] {
        ++ticks;
        record("tick");
        if (ticks == 1) {
            // The click arrives during the pause; it must wait until this handler has returned.
            PostMessageW(handleOf(window.Go), BM_CLICK, 0, 0);
            app.pause(300);
            record("pause over");
        }
        if (ticks == 2)
            window.Fast.setEnabled(false);
    };
    window.Go.onClick = [&] { record("click"); };
    window.Fast.setEnabled(true);
    runFor(800);
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0], "tick");
    EXPECT_EQ(events[1], "pause over");
    // Thirty intervals passed during the pause: one tick follows, not a burst, and the click comes after
    // the handler, in whichever order the two queued events arrive.
    const auto count = [&](const std::string& e) { return std::count(events.begin(), events.end(), e); };
    EXPECT_EQ(count("tick"), 2);
    EXPECT_EQ(count("click"), 1);
}

TEST_F(NativeClock, APauseKeepsPainting) {
    window.Fast.onTimer = [&] {
        window.Fast.setEnabled(false);
        window.Log.setLines({"vor der Pause"});
        InvalidateRect(handleOf(window.Log), nullptr, TRUE);
        app.pause(200);
        RECT dirty{};
        record(GetUpdateRect(handleOf(window.Log), &dirty, FALSE) ? "unpainted" : "painted");
    };
    window.Fast.setEnabled(true);
    runFor(500);
    EXPECT_EQ(events, (std::vector<std::string>{"painted"}));
}

TEST_F(NativeClock, ATimerEnabledInsideAHandlerWaitsAFullIntervalAfterIt) {
    DWORD enabledAt = 0;
    DWORD handlerEnd = 0;
    DWORD firstSlowTick = 0;
    window.Fast.onTimer = [&] {
        window.Fast.setEnabled(false);
        window.Slow.setEnabled(true);
        enabledAt = GetTickCount();
        app.pause(300);
        handlerEnd = GetTickCount();
    };
    window.Slow.onTimer = [&] {
        if (!firstSlowTick)
            firstSlowTick = GetTickCount();
        window.Slow.setEnabled(false);
    };
    window.Fast.setEnabled(true);
    runFor(1500);
    ASSERT_NE(firstSlowTick, 0u) << "the slow timer never ticked";
    // Counted from the end of the handler, not from the moment it was switched on.
    EXPECT_GE(firstSlowTick - handlerEnd, 380u);
    EXPECT_GE(firstSlowTick - enabledAt, 680u);
}

TEST_F(NativeClock, EndingTheApplicationStopsTheLoop) {
    window.Fast.onTimer = [&] { app.terminate(); };
    window.Fast.setEnabled(true);
    EXPECT_TRUE(runFor(2000));
}

} // namespace
} // namespace velmora::ui
