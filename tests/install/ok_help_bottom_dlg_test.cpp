// The mode choice: the backup reminder on every showing and the three ways out of it.

#include "install/ok_help_bottom_dlg.h"
#include "install/ok_right_dlg.h"
#include "tests/support/recording_faces.h"
#include "tests/support/window_set_fixture.h"

#include <gtest/gtest.h>

namespace velmora::install {
namespace {

// Drives the window where the player picks manual or automatic installation, and checks which
// window takes over afterwards. The fixture starts the window set and then forgets the boxes shown
// so far, so a test sees only those it causes itself. Windows are reached through the window set,
// so a test looks at the same objects the buttons act on.
struct ModeChoice : testing::WindowSetFixture, ::testing::Test {
    ModeChoice() {
        startUp();
        dialogs.forget();
    }
    TOKHelpBottomDlg& choice() { return windows.reach<install::TOKHelpBottomDlg>(); }
};

TEST_F(ModeChoice, EveryShowingRemindsOfBackups) {
    choice().show();
    choice().hide();
    choice().show();
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{backupReminder, backupReminder}));
    EXPECT_EQ(choice().left(), 0);
    EXPECT_EQ(choice().top(), 0);
}

TEST_F(ModeChoice, WaysOut) {
    const struct {
        const char* name;
        void (*act)(TOKHelpBottomDlg&);
        bool guide;
        bool installation;
        bool launcherBack;
    } cases[] = {
        {"Manuell", [](TOKHelpBottomDlg& c) { c.OKBtn.click(); }, true, false, false},
        {"Automatisch", [](TOKHelpBottomDlg& c) { c.Button1.click(); }, false, true, false},
        {"the close box", [](TOKHelpBottomDlg& c) { c.closeBox(); }, false, false, true},
    };
    // Each case builds its own window set, because visibility, timers and fade counts would carry
    // over from the case before. The recording faces must stand in before startUp.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::WindowSetFixture f;
        testing::RecordingFaces others;
        f.windows.standIn(others.standIns());
        f.startUp();
        TOKHelpBottomDlg& choice = f.windows.reach<install::TOKHelpBottomDlg>();
        choice.show();
        c.act(choice);
        EXPECT_FALSE(choice.visible());
        EXPECT_EQ(f.windows.manualGuide().visible(), c.guide);
        EXPECT_EQ(f.windows.reach<install::TOKRightDlg>().visible(), c.installation);
        // Timer1 drives the reveal of the lists, so it may run only when the automatic way was
        // taken.
        EXPECT_EQ(f.windows.reach<install::TOKRightDlg>().Timer1.enabled(), c.installation);
        EXPECT_EQ(others.launcher.fadesIn > 0, c.launcherBack);
    }
}

TEST_F(ModeChoice, AutomaticRevealsTheListsAgainWhenTheDialogWasShownBefore) {
    TOKRightDlg& installation = windows.reach<install::TOKRightDlg>();
    installation.show();
    // Five seconds outlast the four pauses of one second each, so the first reveal is over and
    // Timer1 has stopped. Only then does a running timer prove that the button restarted it.
    clock.advance(5000);
    ASSERT_FALSE(installation.Timer1.enabled());
    choice().show();
    choice().Button1.click();
    EXPECT_TRUE(installation.Timer1.enabled());
}

} // namespace
} // namespace velmora::install
