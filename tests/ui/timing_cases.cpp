// Each case states its steps once. On the virtual clock the events must be exactly the expected ones at
// exactly their moments; on the native loop they must come in the same order, none before its moment,
// and nothing else may come before the end of the run.

#include "tests/ui/backend_tables.h"

#include "ui/button.h"
#include "ui/timer.h"
#include "ui/window.h"

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::testing {

namespace {

struct Event {
    std::string what;
    std::int64_t at;
    friend bool operator==(const Event&, const Event&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Event& e) {
        return out << e.what << '@' << e.at;
    }
};

struct TimingWindow : ui::Window {
    explicit TimingWindow(ui::Application& app)
        : Window(app, "Timing") {
        setClientSize({240, 60});
        First.setBounds({10, 10, 60, 25});
        Second.setBounds({80, 10, 60, 25});
        Third.setBounds({150, 10, 60, 25});
    }
    ui::Button First{*this, "First"};
    ui::Button Second{*this, "Second"};
    ui::Button Third{*this, "Third"};
    ui::Timer A{*this, "A", 0, false};
    ui::Timer B{*this, "B", 0, false};
};

struct Rig {
    explicit Rig(LoopUnderTest& l)
        : loop(l) {}
    void record(std::string what) { log.push_back({std::move(what), loop.now()}); }
    // Records each press of the button under its name.
    void recordPresses(ui::Button& b) {
        b.onClick = [this, &b] { record(b.name()); };
    }
    void start(ui::Timer& t, int interval) {
        t.setInterval(interval);
        t.setEnabled(true);
    }
    ui::Application& app() { return loop.app(); }

    LoopUnderTest& loop;
    TimingWindow window{loop.app()};
    std::vector<Event> log;
    int ticks = 0;
    int presses = 0;
};

} // namespace

struct TimingCase {
    const char* name;
    void (*steps)(Rig&);
    std::int64_t until;
    std::vector<Event> expected;
    bool ends = false;
};

namespace {

const TimingCase cases[] = {
    {"EnabledTimerTicksAtEachInterval",
     [](Rig& r) {
         r.window.A.onTimer = [&r] { r.record("A"); };
         r.start(r.window.A, 100);
     },
     350,
     {{"A", 100}, {"A", 200}, {"A", 300}}},
    {"DisabledOrZeroIntervalTimerNeverTicks",
     [](Rig& r) {
         r.window.A.onTimer = [&r] { r.record("A"); };
         r.window.B.onTimer = [&r] { r.record("B"); };
         r.window.A.setInterval(100);
         r.start(r.window.B, 0);
     },
     300,
     {}},
    {"TimerEnabledInsideAHandlerTicksOneIntervalAfterItReturns",
     [](Rig& r) {
         r.window.B.onTimer = [&r] { r.record("B"); };
         r.window.B.setInterval(100);
         r.window.First.onClick = [&r] {
             r.record("First");
             r.window.B.setEnabled(true);
             r.app().pause(150); // the handler goes on for a while after enabling
             r.record("First-end");
         };
         r.window.First.click();
     },
     460,
     {{"First", 0}, {"First-end", 150}, {"B", 250}, {"B", 350}, {"B", 450}}},
    {"TimerEnabledBeforeAModalDialogTicksOnlyAfterTheHandlerThatOpenedIt",
     [](Rig& r) {
         r.window.A.onTimer = [&r] { r.record("A"); };
         r.window.B.onTimer = [&r] { r.record("B"); };
         r.window.B.setInterval(100);
         r.window.First.onClick = [&r] {
             r.record("First");
             r.window.B.setEnabled(true);
             r.loop.runModal(200); // A ticks inside the dialog's own loop
             r.record("First-end");
             r.window.A.setEnabled(false);
         };
         r.start(r.window.A, 60);
         r.window.First.click();
     },
     450,
     {{"First", 0}, {"A", 60}, {"A", 120}, {"A", 180}, {"First-end", 200}, {"B", 300}, {"B", 400}}},
    {"IntervalsMissedDuringAPauseGiveOneTick",
     [](Rig& r) {
         r.window.A.onTimer = [&r] {
             r.record("A");
             if (++r.ticks == 2) {
                 r.app().pause(200);
                 r.record("A-end");
             }
         };
         r.start(r.window.A, 50);
     },
     360,
     // One tick right after the pause, not four; then the timer's own schedule again.
     {{"A", 50}, {"A", 100}, {"A-end", 300}, {"A", 300}, {"A", 350}}},
    {"APauseHoldsOtherTimersAndTheyTickOnceAfterwards",
     [](Rig& r) {
         r.window.B.onTimer = [&r] {
             r.record("B");
             r.window.B.setEnabled(false);
             r.app().pause(300);
             r.record("B-end");
         };
         r.window.A.onTimer = [&r] { r.record("A"); };
         r.start(r.window.B, 200);
         r.start(r.window.A, 70);
     },
     600,
     {{"A", 70}, {"A", 140}, {"B", 200}, {"B-end", 500}, {"A", 500}, {"A", 560}}},
    {"ChangingTheIntervalInsideItsHandlerRestartsTheCount",
     [](Rig& r) {
         r.window.A.onTimer = [&r] {
             r.record("A");
             r.window.A.setInterval(200);
         };
         r.start(r.window.A, 50);
     },
     500,
     {{"A", 50}, {"A", 250}, {"A", 450}}},
    {"TimerDisabledInsideItsHandlerStops",
     [](Rig& r) {
         r.window.A.onTimer = [&r] {
             r.record("A");
             if (++r.ticks == 3)
                 r.window.A.setEnabled(false);
         };
         r.start(r.window.A, 50);
     },
     300,
     {{"A", 50}, {"A", 100}, {"A", 150}}},
    {"InputDuringAHandlerIsHandledAfterIt",
     [](Rig& r) {
         r.recordPresses(r.window.Second);
         r.recordPresses(r.window.Third);
         r.window.First.onClick = [&r] {
             r.record("First");
             // The player presses while this handler is paused.
             r.loop.postNotification(r.window.Second);
             r.loop.postClick(r.window.Third);
             r.app().pause(100);
             r.record("First-end");
         };
         r.window.First.click();
     },
     100,
     {{"First", 0}, {"First-end", 100}, {"Second", 100}, {"Third", 100}}},
    {"APauseHoldsTicksAndInputAndThenGivesOneTick",
     [](Rig& r) {
         r.recordPresses(r.window.First);
         r.window.A.onTimer = [&r] {
             r.record("A");
             if (++r.ticks == 1) {
                 r.loop.postNotification(r.window.First);
                 r.app().pause(300);
                 r.record("A-end");
             } else {
                 r.window.A.setEnabled(false);
             }
         };
         r.start(r.window.A, 50);
     },
     400,
     // The queued press comes before the missed tick; six missed intervals give that one tick.
     {{"A", 50}, {"A-end", 350}, {"First", 350}, {"A", 350}}},
    {"AnEscapingErrorIsShownAndTheProgramGoesOn",
     [](Rig& r) {
         r.loop.dialogs().whileOpen = [&r](const ui::ScriptedDialogs::Shown& box) {
             r.record("box " + box.text);
         };
         r.window.First.onClick = [&r] {
             r.record("First");
             if (++r.presses == 1)
                 throw std::runtime_error("Datei nicht gefunden.");
         };
         r.window.A.onTimer = [&r] {
             r.record("A");
             if (++r.ticks == 1)
                 throw std::runtime_error("Zeitgeber");
         };
         r.window.First.click();
         r.window.First.click();
         r.start(r.window.A, 50);
     },
     160,
     {{"First", 0},
      {"box Datei nicht gefunden.", 0},
      {"First", 0},
      {"A", 50},
      {"box Zeitgeber", 50},
      {"A", 100},
      {"A", 150}}},
    {"NothingRunsAfterTheApplicationEnds",
     [](Rig& r) {
         r.recordPresses(r.window.First);
         r.window.A.onTimer = [&r] {
             r.record("A");
             if (++r.ticks == 2) {
                 r.loop.postNotification(r.window.First);
                 r.app().terminate();
             }
         };
         r.start(r.window.A, 50);
     },
     300,
     {{"A", 50}, {"A", 100}},
     true},
};

// How much earlier than its moment the native loop may report an event: the tick count's granularity.
constexpr std::int64_t nativeSlackMs = 20;

void expectNoEarlierThan(const std::vector<Event>& seen, const TimingCase& c) {
    ASSERT_GE(seen.size(), c.expected.size()) << ::testing::PrintToString(seen);
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        EXPECT_EQ(seen[i].what, c.expected[i].what)
            << "event " << i << " of " << ::testing::PrintToString(seen);
        EXPECT_GE(seen[i].at, c.expected[i].at - nativeSlackMs) << seen[i] << " came too early";
    }
    // More may follow only after the end of the run, where the virtual clock stops looking.
    std::vector<Event> early;
    for (std::size_t i = c.expected.size(); i < seen.size(); ++i)
        if (seen[i].at < c.until - nativeSlackMs)
            early.push_back(seen[i]);
    EXPECT_TRUE(early.empty()) << "unexpected before the end: " << ::testing::PrintToString(early);
}

} // namespace

const char* caseTitle(const TimingCase& c) {
    return c.name;
}

std::vector<const TimingCase*> timingCases() {
    return casesOf(cases);
}

TEST_P(TimingTest, KeepsTheThreadRules) {
    const auto& [kind, c] = GetParam();
    std::unique_ptr<LoopUnderTest> loop = kind.make();
    Rig rig{*loop};
    rig.window.create();
    rig.window.show();
    loop->startClock();
    c->steps(rig);
    loop->runUntil(c->until, [&] { return rig.log.size() >= c->expected.size(); });
    if (loop->exact())
        EXPECT_EQ(rig.log, c->expected);
    else
        expectNoEarlierThan(rig.log, *c);
    EXPECT_EQ(loop->ended(), c->ends);
    loop->dialogs().whileOpen = nullptr;
}

} // namespace velmora::testing
