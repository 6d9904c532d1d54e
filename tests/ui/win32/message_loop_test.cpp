// What only the native loop does: painting goes on during a pause. The timing rules it shares with the
// virtual clock are the table in timing_cases.cpp.

#include "tests/support/native_window_fixture.h"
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
        Log.setBounds({10, 40, 180, 50});
    }
    Memo Log{*this, "Log"};
    Timer Fast{*this, "Fast", 10, false};
};

struct NativeClock : testing::NativeWindowFixture<ClockWindow> {
    std::vector<std::string> events;
};

TEST_F(NativeClock, APauseKeepsPainting) {
    window.Fast.onTimer = [&] {
        window.Fast.setEnabled(false);
        window.Log.setLines({"vor der Pause"});
        InvalidateRect(handleOf(window.Log), nullptr, TRUE);
        app.pause(200);
        RECT dirty{};
        events.push_back(GetUpdateRect(handleOf(window.Log), &dirty, FALSE) ? "unpainted" : "painted");
    };
    window.Fast.setEnabled(true);
    runFor(500);
    EXPECT_EQ(events, (std::vector<std::string>{"painted"}));
}

} // namespace
} // namespace velmora::ui
