// The launcher's menu once the intro has ended: what each button opens, the fades and the closing.

#include "launcher/about_box.h"
#include "launcher/form6.h"
#include "tests/launcher/launcher_fixture.h"
#include "windowset/web_addresses.h"

#include <gtest/gtest.h>

namespace velmora::launcher {
namespace {

using testing::LauncherFixture;

// Exercises the finished menu: a press opens a window and starts the fadeout timer, a returning
// window starts fadein, and close1 shrinks the launcher until the about box takes over. The
// constructor plays the whole intro first, because the menu is revealed only at its end. Opacity
// carries over from one press to the next and a fading-out launcher is disabled, so tests that
// need a stable state let the fades settle first. The last test closes the launcher during the
// intro instead, which ends the program at once.
struct MenuTest : LauncherFixture, ::testing::Test {
    MenuTest() {
        runIntro();
        peers.clearDrawings();
    }
    // Runs until no fade runs any more.
    void settle() {
        runUntil([this] { return !launcher().fadeout.enabled() && !launcher().fadein.enabled(); });
    }
};

TEST_F(MenuTest, EachButtonOpensItsWindowAndFadesTheLauncherOut) {
    struct Case {
        ui::Button& button;
        ui::Window& opened;
        const char* navigation;
    };
    TForm3& l = launcher();
    const Case cases[] = {
        {l.Button1, windows.reach<launcher::TForm6>(), windowset::videoPageAddress},
        {l.Button3, windows.gallery(), nullptr},
        {l.Button4, windows.installationChoice(), nullptr},
        {l.Button10, windows.description(), nullptr},
        {l.Button6, windows.scriptExplanations(), nullptr},
        {l.Button2, windows.compatibilityCheck(), nullptr},
        {l.Button5, windows.reach<launcher::TForm6>(), windowset::feedbackPageAddress},
    };
    // A fade-out takes 1 off the opacity per tick and stops once it is below 100, so the first
    // press goes from 255 to 99 in 156 ticks. Every later press starts below that limit, takes a
    // single step and stops; the seventh ends at 93.
    int expectedOpacity = 99;
    // Wrapped once, outside the loop: wrapping again for each case would nest the handlers and
    // count a tick several times.
    countTicks(l.fadeout);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button.caption());
        const auto navigationsBefore = peers.navigations().size();
        ticks["fadeout"] = 0;
        c.button.click();
        EXPECT_TRUE(c.opened.visible());
        EXPECT_TRUE(l.visible()) << "the launcher stays behind the opened window";
        settle();
        EXPECT_EQ(l.alphaBlendValue(), expectedOpacity);
        EXPECT_EQ(ticks["fadeout"], expectedOpacity == 99 ? 156 : 1);
        EXPECT_TRUE(l.enabled());
        if (c.navigation) {
            ASSERT_EQ(peers.navigations().size(), navigationsBefore + 1);
            EXPECT_EQ(peers.navigations().back(), std::string("WebBrowser1: ") + c.navigation);
        }
        // Hidden, not closed: closing the mini browser, for one, starts the launcher's fade-in,
        // and the opacity would climb back to 255 before the next case.
        c.opened.hide();
        // The next button is pressed while the launcher is still faded: one more step down.
        --expectedOpacity;
    }
}

TEST_F(MenuTest, FadesNeverFightAndAlwaysEndEnabledAtTheLastRequest) {
    struct Step {
        int afterTicks; // ticks of the clock before this step
        char what;      // 'b' a menu button, 'r' a window returns (fadein)
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int opacity;
    };
    // In the third case the fade-out has ended at 99 before the return, 60 steps of fade-in raise
    // the opacity, and the second press brings it down to 99 again. In the last case no return
    // comes in between, so the second press takes just one step, to 98.
    const Case cases[] = {
        {"button", {{0, 'b'}}, 99},
        {"return during the fade-out", {{0, 'b'}, {50, 'r'}}, 255},
        {"button during the fade-in", {{0, 'b'}, {200, 'r'}, {60, 'b'}}, 99},
        {"return while opaque", {{0, 'r'}}, 255},
        {"two returns", {{0, 'b'}, {200, 'r'}, {10, 'r'}}, 255},
        {"faded, button again", {{0, 'b'}, {200, 'b'}}, 98},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A launcher of its own for each case, since the opacity left by one case would be the
        // starting point of the next.
        LauncherFixture f;
        f.runIntro();
        TForm3& l = f.launcher();
        for (const Step& s : c.steps) {
            for (int i = 0; i < s.afterTicks; ++i)
                f.clock.advance(1);
            if (s.what == 'b') {
                // A press that reaches a disabled launcher is ignored, as the player's would be.
                if (l.enabled())
                    l.Button3.click();
                else
                    l.fadeout.setEnabled(true);
            } else {
                l.fadein.setEnabled(true);
            }
        }
        f.runUntil([&] { return !l.fadeout.enabled() && !l.fadein.enabled(); });
        EXPECT_EQ(l.alphaBlendValue(), c.opacity);
        EXPECT_TRUE(l.enabled());
    }
}

TEST_F(MenuTest, ClicksDuringAFadeAreIgnored) {
    TForm3& l = launcher();
    l.Button3.click();
    clock.advance(10);
    // Hiding the gallery does not bring the launcher back: the fade-out goes on and the launcher
    // is still disabled at the next press.
    windows.gallery().hide();
    l.Button2.click();
    EXPECT_FALSE(l.enabled());
    EXPECT_FALSE(windows.compatibilityCheck().visible());
    settle();
    l.Button2.click();
    EXPECT_TRUE(windows.compatibilityCheck().visible()) << "at its end the launcher reacts again";
}

TEST_F(MenuTest, ClosingShrinksTheLauncherToNothingAndShowsTheAboutBox) {
    TForm3& l = launcher();
    countTicks(l.close1);
    l.Button9.click();
    l.Button9.click(); // a second press changes nothing
    clock.advance(1);
    EXPECT_EQ(l.windowState(), ui::WindowState::Normal);
    EXPECT_EQ(l.bounds(), (ui::Rect{-1, -3, 898, 774})) << "from the bounds before maximising";
    ASSERT_TRUE(runUntil([&] { return windows.reach<launcher::TAboutBox>().visible(); }));
    EXPECT_EQ(ticks["close1"], 388);
    // Each tick moves the left and top edges in by 1 and takes 2 off the width and the height.
    // After 388 ticks that is -2 + 388 = 386, -4 + 388 = 384, 900 - 776 = 124 and 776 - 776 = 0,
    // so the height running out ends the closing.
    EXPECT_EQ(l.bounds(), (ui::Rect{386, 384, 124, 0}));
    EXPECT_FALSE(l.visible());
    EXPECT_FALSE(windows.application().terminated());
    windows.reach<launcher::TAboutBox>().OKButton.click();
    EXPECT_TRUE(windows.application().terminated());
}

TEST_F(MenuTest, AWindowReturningAfterTheClosingShowsTheLauncherAsItWasLeft) {
    TForm3& l = launcher();
    l.Button1.click();
    // Pressed before the clock moves; a few ticks into the fade-out the launcher would be
    // disabled.
    l.Button9.click();
    runUntil([&] { return windows.reach<launcher::TAboutBox>().visible(); });
    windows.reach<launcher::TForm6>().close();
    EXPECT_TRUE(l.visible());
    // Showing the launcher again does not undo the shrinking: the height is still the 0 that
    // close1 ended with.
    EXPECT_EQ(l.height(), 0);
}

TEST_F(MenuTest, ClosingThroughTheWindowSystemRunsTheSameClosing) {
    TForm3& l = launcher();
    l.closeBox();
    // The request to close is turned into the start of the animation. The launcher has to stay
    // visible, since it is this window that shrinks.
    EXPECT_TRUE(l.visible());
    EXPECT_TRUE(l.close1.enabled());
    ASSERT_TRUE(runUntil([&] { return windows.reach<launcher::TAboutBox>().visible(); }));
}

TEST(LauncherCloseTest, ClosingThroughTheWindowSystemDuringTheIntroEndsTheProgram) {
    LauncherFixture f;
    f.acceptTerms();
    f.clock.advance(2000);
    f.launcher().closeBox();
    EXPECT_TRUE(f.windows.application().terminated());
}

} // namespace
} // namespace velmora::launcher
