// Start-up: the thirteen windows in their order, and the way a failed rights check stops it.

#include "app/ok_help_right_dlg.h"
#include "guides/form2.h"
#include "tests/support/window_set_fixture.h"
#include "ui/peer_factory.h"
#include "ui/window.h"

#include <gtest/gtest.h>

namespace velmora::app {
namespace {

// Records the windows whose peers are built, which happens as each window is created.
struct RecordingPeers : ui::PeerFactory {
    std::vector<std::string> built;
    void createPeers(ui::Window& w) override { built.push_back(w.name()); }
};

TEST(WindowSetTest, CreatesEveryWindowOnceHiddenInOrder) {
    testing::WindowSetFixture f;
    RecordingPeers peers;
    f.windows.setPeerFactory(&peers);
    f.windows.create();
    struct Expected {
        const char* instance;
        const char* caption;
    };
    const Expected expected[] = {
        {"OKHelpRightDlg", "Anfang..."},
        {"OKRightDlg", "Installations-Dialog"},
        {"Hilfedialog", "Hilfedialog"},
        {"Form9", "Kompatibilitätsprüfung."},
        {"Form3", "Velmora™"},
        {"OKHelpBottomDlg", "FRAGE?"},
        {"AboutBox", "Info über Velmora™"},
        {"Form2", "Manuelle installation"},
        {"PagesDlg", "Die Bilder..."},
        {"Form5", "Dateien??? Wofür?"},
        {"Form6", "Mini-Browser"},
        {"Form7", "Beschreibung des Mods"},
        {"Form8", "Form8"},
    };
    const auto created = f.windows.created();
    ASSERT_EQ(created.size(), std::size(expected));
    for (std::size_t i = 0; i < created.size(); ++i) {
        SCOPED_TRACE(expected[i].instance);
        EXPECT_EQ(created[i]->name(), expected[i].instance);
        EXPECT_EQ(created[i]->caption(), expected[i].caption);
        EXPECT_FALSE(created[i]->visible());
        EXPECT_EQ(peers.built[i], expected[i].instance);
    }
    EXPECT_EQ(f.windows.application().mainWindow(), created[0]);
    EXPECT_TRUE(f.dialogs.shown().empty());
}

TEST(WindowSetTest, TheLoopShowsOnlyTheMainWindow) {
    testing::WindowSetFixture f;
    f.startUp();
    for (ui::Window* w : f.windows.created())
        EXPECT_EQ(w->visible(), w == &f.windows.OKHelpRightDlg()) << w->name();
}

TEST(WindowSetTest, FailedRightsCheckShowsOnlyItsMessageAndEnds) {
    platform::FakeTokenSetup user;
    user.groups = {{{{0, 0, 0, 0, 0, 5}, {32, 545}}, 7}};
    testing::WindowSetFixture f{user};
    RecordingPeers peers;
    f.windows.setPeerFactory(&peers);
    f.windows.create();
    EXPECT_FALSE(f.windows.start());
    EXPECT_EQ(f.dialogs.texts(), (std::vector<std::string>{rightsMessage}));
    EXPECT_FALSE(f.dialogs.shown()[0].confirmation);
    EXPECT_EQ(f.windows.created().size(), 1u);
    EXPECT_EQ(peers.built, (std::vector<std::string>{"OKHelpRightDlg"}));
    EXPECT_FALSE(f.windows.OKHelpRightDlg().visible());
    EXPECT_TRUE(f.windows.application().terminated());
    EXPECT_TRUE(f.clock.quitRequested());
}

TEST(WindowSetTest, ClosedWindowKeepsItsStateWhenShownAgain) {
    testing::WindowSetFixture f;
    f.startUp();
    ui::Window& guide = f.windows.Form2();
    guide.show();
    guide.setCaption("geändert");
    guide.close();
    guide.show();
    EXPECT_EQ(guide.caption(), "geändert");
    EXPECT_FALSE(f.windows.application().terminated());
}

} // namespace
} // namespace velmora::app
