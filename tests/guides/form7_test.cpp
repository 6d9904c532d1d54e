// The description on the virtual clock: the strip's growth and the colours rising step by step, the
// single step down of a closing, and the state that every later showing continues from.

#include "guides/form7.h"
#include "tests/guides/guide_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace velmora::guides {
namespace {

// The constructor replaces the handlers of the seven animation timers with counting wrappers
// before any test shows the window, so the counts cover the whole of the first showing.
struct DescriptionTest : testing::GuideFixture {
    DescriptionTest() {
        // Counts the ticks of each animation timer around its own handler.
        for (ui::Timer* t :
             {&d().Timer1, &d().Timer2, &d().Timer3, &d().Timer4, &d().Timer5, &d().Timer6, &d().Timer7}) {
            // The capture copies the old handler before the assignment replaces it, so the wrapper
            // calls the original and not itself. The call has no check for an empty handler, so a
            // timer added to the list needs one.
            t->onTimer = [this, t, handler = t->onTimer] {
                ++ticks[t->name()];
                handler();
            };
        }
    }
    TForm7& d() { return windows.reach<guides::TForm7>(); }
    // True while at least one of the seven timers is enabled, whether or not the window is
    // visible.
    bool animating() {
        for (const ui::Timer* t :
             {&d().Timer1, &d().Timer2, &d().Timer3, &d().Timer4, &d().Timer5, &d().Timer6, &d().Timer7})
            if (t->enabled())
                return true;
        return false;
    }
    // The limit turns an animation without an end into a failure. From the second showing on,
    // Timer1 stays enabled, so tests that show the window again advance the clock by fixed amounts
    // or wait for chosen timers. A failed assertion here leaves this helper, not the test that
    // called it.
    void runToTheEnd() {
        ASSERT_TRUE(clock.advanceUntil([this] { return !animating(); }, 10000));
    }
    std::string levels() {
        return std::to_string(d().red()) + " " + std::to_string(d().green()) + " " +
               std::to_string(d().blue());
    }
    // Reading a missing name adds it with zero, so a timer that has not ticked compares equal to
    // 0.
    std::map<std::string, int> ticks;
};

TEST_F(DescriptionTest, IsPlacedAsDesignedWithTheDescriptionOnABlackStrip) {
    EXPECT_EQ(d().left(), 500);
    EXPECT_EQ(d().top(), 500);
    EXPECT_EQ(d().borderStyle(), ui::BorderStyle::Dialog);
    EXPECT_EQ(d().Memo2.bounds(), (ui::Rect{0, 0, 619, 518}));
    EXPECT_EQ(d().Memo1.bounds(), (ui::Rect{0, 0, 619, 17}));
    ASSERT_EQ(d().Memo1.lines().size(), 35u);
    EXPECT_EQ(d().Memo1.lines()[0], "Also, Velmora™ umfasst das Thema Raumfahrt in San Andreas.");
    // Searching backwards from position 0 can match just at the start, so this tests for a prefix.
    EXPECT_EQ(d().Memo1.lines()[6].rfind("Mitarbeiter: ", 0), 0u);
    EXPECT_NE(d().Memo1.lines()[6].find(" und "), std::string::npos) << "two makers";
    EXPECT_EQ(d().Memo1.lines()[34], "Ja, das ist eigentlich alles, was es über den Mod zu sagen Gibt...");
    EXPECT_EQ(d().Memo1.scrollBars(), ui::ScrollBars::None);
    clock.advance(1);
    EXPECT_EQ(d().Memo1.color(), ui::colors::black) << "painted from start-up on, before any showing";
}

TEST_F(DescriptionTest, AFirstShowingGrowsTheStripThenBrightensItThroughRedAndYellowToWhite) {
    d().show();
    ASSERT_TRUE(clock.advanceUntil([this] { return d().Timer2.enabled(); }, 10000));
    // The strip starts 17 high and gains one pixel a tick: 17 + 501 = 518, the height of Memo2
    // behind it.
    EXPECT_EQ(ticks["Timer1"], 501);
    EXPECT_EQ(d().Memo1.height(), 518);
    ASSERT_TRUE(clock.advanceUntil([this] { return d().Timer3.enabled(); }, 10000));
    EXPECT_EQ(levels(), "255 0 0") << "red";
    ASSERT_TRUE(clock.advanceUntil([this] { return d().Timer4.enabled(); }, 10000));
    EXPECT_EQ(levels(), "255 255 0") << "yellow";
    runToTheEnd();
    EXPECT_EQ(levels(), "255 255 255");
    // A colour rises by 5 a tick, and 51 * 5 = 255, so each of the three timers needs 51 ticks.
    EXPECT_EQ(ticks["Timer2"], 51);
    EXPECT_EQ(ticks["Timer3"], 51);
    EXPECT_EQ(ticks["Timer4"], 51);
    // The strip is painted from the levels on the clock, so it needs one more step to show the
    // last of them.
    clock.advance(1);
    EXPECT_EQ(d().Memo1.color(), ui::colors::white);
}

TEST_F(DescriptionTest, AClosingLowersRedByOneStepAndStartsTheLaunchersFadeIn) {
    d().show();
    runToTheEnd();
    d().closeBox();
    EXPECT_FALSE(d().visible());
    EXPECT_EQ(others.launcher.fadesIn, 1);
    runToTheEnd();
    // The closing takes one step from red, 255 to 254, and stops there, because the fade of green
    // and blue begins only when red reaches 0.
    EXPECT_EQ(levels(), "254 255 255");
    EXPECT_EQ(ticks["Timer5"], 1);
    EXPECT_EQ(ticks["Timer6"], 0);
    EXPECT_EQ(ticks["Timer7"], 0);
    EXPECT_EQ(others.launcher.bringsBack, 0) << "only a fade down to black shows the launcher";
}

TEST_F(DescriptionTest, ASecondShowingGrowsTheStripForEverBelowTheEdgeAndKeepsItsColour) {
    d().show();
    runToTheEnd();
    d().closeBox();
    runToTheEnd();
    d().show();
    clock.advance(2000);
    EXPECT_TRUE(d().Timer1.enabled());
    // Growth resumes from the 518 of the first showing and adds one pixel for each of the 2000
    // clock units.
    EXPECT_EQ(d().Memo1.height(), 518 + 2000);
    EXPECT_EQ(ticks["Timer2"], 51) << "no colour step follows";
    EXPECT_EQ(levels(), "254 255 255");
    EXPECT_EQ(d().Memo1.color(), ui::Color::rgb(254, 255, 255)) << "readable at once";
}

TEST_F(DescriptionTest, ClosingWhileTheStripGrowsTakesRedBelowZeroAndTheRevealRunsOnHidden) {
    d().show();
    // After 100 units the strip is still growing and no colour has risen yet, so red is 0 when the
    // closing takes its step.
    clock.advance(100);
    d().closeBox();
    clock.advance(2);
    EXPECT_EQ(d().red(), -1);
    EXPECT_EQ(d().Memo1.color(), ui::Color::rgb(255, 0, 0)) << "the low byte of -1";
    runToTheEnd();
    EXPECT_FALSE(d().visible());
    EXPECT_EQ(d().Memo1.height(), 518);
    // Red starts its climb one lower than usual: -1 + 51 * 5 = 254. Green and blue start from 0
    // and reach 255.
    EXPECT_EQ(levels(), "254 255 255") << "red climbed from -1 in steps of 5";
    EXPECT_EQ(ticks["Timer6"], 0);
}

TEST_F(DescriptionTest, OnlyAClosingThatBringsRedToZeroFadesGreenAndBlueAndShowsTheLauncher) {
    d().show();
    runToTheEnd();
    // Red begins at 255 and loses one per closing, so 254 closings leave it at 1, the last value
    // that does not start the fade.
    for (int closings = 0; closings < 254; ++closings) {
        d().show();
        d().closeBox();
        // Two units are enough for the single step of a closing to happen before the next showing.
        clock.advance(2);
    }
    EXPECT_EQ(levels(), "1 255 255");
    EXPECT_EQ(ticks["Timer6"], 0);
    d().show();
    d().closeBox();
    // The strip grows on for ever since the second showing; the fade down ends.
    ASSERT_TRUE(clock.advanceUntil(
        [this] { return !d().Timer5.enabled() && !d().Timer6.enabled() && !d().Timer7.enabled(); }, 10000));
    EXPECT_EQ(levels(), "0 0 0");
    // Down goes by 1 a tick where up went by 5, so green and blue take 255 ticks each.
    EXPECT_EQ(ticks["Timer6"], 255);
    EXPECT_EQ(ticks["Timer7"], 255);
    EXPECT_TRUE(testing::backAtTheLauncher(others.launcher));
}

} // namespace
} // namespace velmora::guides
