// The mini browser: maximised on each show, a blank page on close unless the help dialog is open, the
// launcher's fade-in always; and the default browser where the system has no browser control.

#include "launcher/form3.h"
#include "launcher/form6.h"
#include "tests/support/window_set_fixture.h"
#include "ui/fake/recording_peer_factory.h"
#include "windowset/help_dialog.h"
#include "windowset/web_addresses.h"

#include <gtest/gtest.h>

namespace velmora::launcher {
namespace {

// Follows a page address from Navigate to where it ends up: in the window's own browser control if
// the peers offer one, otherwise in the system's default browser, with the address written in the
// window. The peers, the display mode, the web launcher and the log all record what they were
// asked, and the tests read their results from there. The peer factory has to be set before
// start-up; the constructor's flag leaves it out for the fallback tests. Closing hands over to the
// launcher, in a shorter form while the help dialog is open.
struct MiniBrowserTest : testing::WindowSetFixture, ::testing::Test {
    explicit MiniBrowserTest(bool withBrowser = true) {
        if (withBrowser)
            windows.setPeerFactory(&peers);
        startUp();
    }
    TForm6& browser() { return windows.reach<launcher::TForm6>(); }
    // Shows the window first, because showing is what maximises it, and then loads the page.
    void open(const char* address) {
        browser().show();
        browser().Navigate(address);
    }
    ui::RecordingPeerFactory peers;
};

TEST_F(MiniBrowserTest, ClosingLeavesThePageShowsTheLauncherAndFadesItIn) {
    open(windowset::videoPageAddress);
    EXPECT_EQ(browser().windowState(), ui::WindowState::Maximized);
    EXPECT_EQ(browser().bounds(), (ui::Rect{0, 0, 1024, 768}));
    browser().closeBox();
    EXPECT_FALSE(browser().visible());
    EXPECT_TRUE(windows.reach<launcher::TForm3>().visible());
    EXPECT_TRUE(windows.reach<launcher::TForm3>().fadein.enabled());
    browser().setWindowState(ui::WindowState::Normal); // the player restored it
    open(windowset::feedbackPageAddress);
    EXPECT_EQ(browser().windowState(), ui::WindowState::Maximized) << "maximised again on the next show";
    // The blank page stands between the two addresses because closing loads it; the video page is
    // thus not left loaded in a hidden window.
    EXPECT_EQ(peers.navigations(), (std::vector<std::string>{
                                       std::string("WebBrowser1: ") + windowset::videoPageAddress,
                                       "WebBrowser1: about:blank",
                                       std::string("WebBrowser1: ") + windowset::feedbackPageAddress,
                                   }));
    // With a browser control of its own the window passes nothing to the default browser and keeps
    // its note hidden.
    EXPECT_TRUE(webLauncher.opened().empty());
    EXPECT_FALSE(browser().NoteLabel.visible());
}

// A player who never opens a page leaves the registry alone; the mode is asked for once, before the
// browser's first page.
TEST_F(MiniBrowserTest, TheDisplayModeIsRequestedAtTheFirstNavigationOnly) {
    EXPECT_EQ(browserEmulation.requests(), 0) << "nothing written at start-up";
    open(windowset::videoPageAddress);
    EXPECT_EQ(browserEmulation.requests(), 1);
    browser().close();
    open(windowset::feedbackPageAddress);
    // The second page follows a close and a new show, so the request belongs to the first
    // navigation of the whole run and not to each opening.
    EXPECT_EQ(browserEmulation.requests(), 1);
}

TEST_F(MiniBrowserTest, ADisplayModeThatCannotBeWrittenIsLoggedAndThePageStillOpens) {
    browserEmulation.answer = {platform::ModeRequest::failed, "RegSetValueExW: Zugriff verweigert"};
    open(windowset::videoPageAddress);
    EXPECT_EQ(peers.navigations().size(), 1u);
    EXPECT_TRUE(dialogs.texts().empty()) << "the old mode is no reason to bother the player";
    // The next check reads the last line, which needs at least one to be there.
    ASSERT_FALSE(logLines.empty());
    EXPECT_EQ(logLines.back(), "Der Darstellungsmodus des Mini-Browsers wurde nicht eingetragen, Seiten "
                               "erscheinen im alten Modus. RegSetValueExW: Zugriff verweigert");
}

TEST_F(MiniBrowserTest, ClosedWhileTheHelpDialogIsOpenItKeepsThePageAndOnlyFadesTheLauncherIn) {
    // Opened before the browser closes, because the closing depends on whether this dialog is
    // open.
    windows.helpDialog().showHelp();
    open(windowset::downgraderSearchAddress);
    browser().close();
    EXPECT_FALSE(windows.reach<launcher::TForm3>().visible());
    EXPECT_TRUE(windows.reach<launcher::TForm3>().fadein.enabled());
    // Still only the address opened above: this way of closing loads no blank page, so the player
    // finds the page again.
    EXPECT_EQ(peers.navigations().size(), 1u);
}

// Leaves the recording factory out, so the windows run on the window set's default peers, which
// offer no browser control.
struct MiniBrowserFallbackTest : MiniBrowserTest {
    MiniBrowserFallbackTest()
        : MiniBrowserTest(false) {}
};

TEST_F(MiniBrowserFallbackTest, WithoutABrowserControlEachAddressGoesOnceToTheDefaultBrowser) {
    open(windowset::videoPageAddress);
    EXPECT_EQ(browserEmulation.requests(), 0) << "no mode to set for a browser that is not there";
    EXPECT_FALSE(browser().WebBrowser1.available());
    EXPECT_FALSE(browser().WebBrowser1.visible());
    EXPECT_TRUE(browser().NoteLabel.visible());
    EXPECT_EQ(browser().NoteLabel.caption(), browserOpenedOutside);
    EXPECT_EQ(browser().AddressLabel.caption(), windowset::videoPageAddress);
    // The blank page of a normal closing must not be passed on here, or the default browser would
    // come up with an empty page.
    browser().close();
    open(windowset::feedbackPageAddress);
    EXPECT_EQ(webLauncher.opened(),
              (std::vector<std::string>{windowset::videoPageAddress, windowset::feedbackPageAddress}))
        << "never about:blank";
}

TEST_F(MiniBrowserFallbackTest, ADefaultBrowserThatDoesNotOpenLeavesTheAddressToTypeIn) {
    // A refusal changes only the note; the address label is filled in either way.
    webLauncher.accepts = false;
    open(windowset::feedbackPageAddress);
    EXPECT_EQ(browser().NoteLabel.caption(), browserNotOpened);
    EXPECT_EQ(browser().AddressLabel.caption(), windowset::feedbackPageAddress);
}

TEST(MiniBrowserUnavailableTest, ABrowserTheSystemCannotMakeTakesTheFallback) {
    testing::WindowSetFixture f;
    ui::RecordingPeerFactory peers;
    // Here a factory is set but cannot supply a browser control, whereas the fallback fixture sets
    // none. Both have to end in the same hand-over to the default browser. Navigate is called
    // without show(), so the hand-over does not need a visible window.
    peers.browsersUnavailable = true;
    f.windows.setPeerFactory(&peers);
    f.startUp();
    f.windows.reach<launcher::TForm6>().Navigate(windowset::videoPageAddress);
    EXPECT_TRUE(peers.navigations().empty());
    EXPECT_EQ(f.webLauncher.opened(), (std::vector<std::string>{windowset::videoPageAddress}));
}

} // namespace
} // namespace velmora::launcher
