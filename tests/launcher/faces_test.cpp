// What the launcher's windows do when another window reaches them through the window set's faces.

#include "launcher/form3.h"
#include "launcher/form6.h"
#include "tests/launcher/launcher_fixture.h"
#include "windowset/mini_browser.h"
#include "windowset/return_to_launcher.h"
#include "windowset/web_addresses.h"

#include <gtest/gtest.h>

namespace velmora::launcher {
namespace {

// Checks how the launcher and the mini browser answer calls that arrive through the window set's
// interfaces instead of on the windows themselves. Each test begins with the launcher hidden and
// the gallery shown after it, so a launcher that ends up visible or in front got there through the
// call under test.
struct LauncherFaces : testing::LauncherFixture, ::testing::Test {
    LauncherFaces() {
        startUp();
        launcher().hide();
        windows.gallery().show();
    }
};

TEST_F(LauncherFaces, BringingTheLauncherBackShowsItAtTheFrontAndStartsItsFadeIn) {
    windows.returnToLauncher().bringLauncherBack();
    EXPECT_TRUE(launcher().visible());
    EXPECT_EQ(windows.application().zOrder().front(), &launcher());
    EXPECT_TRUE(launcher().fadein.enabled());
}

TEST_F(LauncherFaces, FadingTheLauncherInLeavesItWhereItStands) {
    windows.returnToLauncher().fadeLauncherIn();
    // This call only switches the fade-in timer on; showing the window is left to
    // bringLauncherBack().
    EXPECT_FALSE(launcher().visible());
    EXPECT_TRUE(launcher().fadein.enabled());
}

TEST_F(LauncherFaces, OpeningAPageShowsTheMiniBrowserOnIt) {
    windows.miniBrowser().openPage(windowset::feedbackPageAddress);
    EXPECT_TRUE(windows.reach<launcher::TForm6>().visible());
    EXPECT_EQ(windows.reach<launcher::TForm6>().WebBrowser1.address(), windowset::feedbackPageAddress);
}

} // namespace
} // namespace velmora::launcher
