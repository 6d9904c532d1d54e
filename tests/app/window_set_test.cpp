// Start-up: the thirteen windows in their order, and the way a failed rights check stops it.

#include "app/ok_help_right_dlg.h"
#include "app/program_windows.h"
#include "compat/form9.h"
#include "guides/form2.h"
#include "guides/form5.h"
#include "guides/form7.h"
#include "guides/hilfedialog.h"
#include "install/ok_help_bottom_dlg.h"
#include "install/ok_right_dlg.h"
#include "launcher/about_box.h"
#include "launcher/form3.h"
#include "launcher/form6.h"
#include "pictures/form8.h"
#include "pictures/pages_dlg.h"
#include "tests/support/window_set_fixture.h"
#include "ui/fake/recording_peer_factory.h"
#include "ui/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::app {
namespace {

// The windows among the controls that got peers, in the order they got them: a window's peers are built
// when it is first shown.
std::vector<std::string> windowsWithPeers(const ui::RecordingPeerFactory& peers,
                                          const std::vector<ui::Window*>& windows) {
    // The order comes from made(), not from the window list, so the result shows which window was
    // built first. Names of other controls drop out because no window in the list carries them. An
    // entry made twice would appear twice, so the exact comparisons below also catch a window
    // built a second time.
    std::vector<std::string> built;
    std::copy_if(peers.made().begin(), peers.made().end(), std::back_inserter(built), [&](const auto& name) {
        return std::any_of(windows.begin(), windows.end(), [&](ui::Window* w) { return w->name() == name; });
    });
    return built;
}

// Walks through three stages with one peer factory: after create() there is no window peer, after
// start() only the main window's, and after a show() that window's as well. The factory is set
// before create(), so a peer built too early would be recorded.
TEST(WindowSetTest, CreatesEveryWindowOnceHiddenInOrder) {
    testing::WindowSetFixture f;
    ui::RecordingPeerFactory peers;
    f.windows.setPeerFactory(&peers);
    f.windows.create(app::programWindows());
    // One row for each window in creation order; the index into this table is also the index into
    // created().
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
    // The list of pointers is kept for the whole test, because the later calls to windowsWithPeers
    // match names against it again.
    const auto created = f.windows.created();
    // This has to stop the test on a mismatch, since the loop below uses the same index for both
    // lists.
    ASSERT_EQ(created.size(), std::size(expected));
    EXPECT_TRUE(windowsWithPeers(peers, created).empty()) << "no native window before a window is shown";
    for (std::size_t i = 0; i < created.size(); ++i) {
        SCOPED_TRACE(expected[i].instance);
        EXPECT_EQ(created[i]->name(), expected[i].instance);
        EXPECT_EQ(created[i]->caption(), expected[i].caption);
        EXPECT_FALSE(created[i]->visible());
    }
    // The first window created becomes the application's main window, so moving another one to the
    // front of the list changes which window start() shows.
    EXPECT_EQ(f.windows.application().mainWindow(), created[0]);
    // The launcher's resolution question is the one box of a start-up with administrator rights.
    EXPECT_EQ(f.dialogs.texts(), (std::vector<std::string>{launcher::resolutionQuestion(1024, 768)}));
    ASSERT_TRUE(f.windows.start());
    EXPECT_EQ(windowsWithPeers(peers, created), (std::vector<std::string>{"OKHelpRightDlg"}))
        << "the loop's start shows the main window, which gets its native side then; the others wait";
    f.windows.reach<guides::TForm2>().show();
    // The peer list accumulates: the main window's entry stays in front and Form2 is appended,
    // with none of the other eleven windows pulled in by showing it.
    EXPECT_EQ(windowsWithPeers(peers, created), (std::vector<std::string>{"OKHelpRightDlg", "Form2"}));
}

// Nothing is created here, so every lookup must fail. The error has to name the window that was
// asked for: for Form2 it reads "Interner Fehler: Das Fenster Form2 wird gebraucht, bevor es
// erstellt ist."
TEST(WindowSetTest, ReachingAWindowBeforeItIsCreatedIsANamedInternalError) {
    testing::WindowSetFixture f;
    using windowset::WindowSet;
    // reach() picks its window by a template argument, which a loop cannot vary. Each row
    // therefore wraps one instantiation in a lambda without captures, which converts to the plain
    // function pointer.
    struct Reach {
        const char* instance;
        void (*reach)(WindowSet&);
    };
    const Reach accessors[] = {
        {"OKHelpRightDlg", [](WindowSet& w) { w.reach<app::TOKHelpRightDlg>(); }},
        {"OKRightDlg", [](WindowSet& w) { w.reach<install::TOKRightDlg>(); }},
        {"Hilfedialog", [](WindowSet& w) { w.reach<guides::THilfedialog>(); }},
        {"Form9", [](WindowSet& w) { w.reach<compat::TForm9>(); }},
        {"Form3", [](WindowSet& w) { w.reach<launcher::TForm3>(); }},
        {"OKHelpBottomDlg", [](WindowSet& w) { w.reach<install::TOKHelpBottomDlg>(); }},
        {"AboutBox", [](WindowSet& w) { w.reach<launcher::TAboutBox>(); }},
        {"Form2", [](WindowSet& w) { w.reach<guides::TForm2>(); }},
        {"PagesDlg", [](WindowSet& w) { w.reach<pictures::TPagesDlg>(); }},
        {"Form5", [](WindowSet& w) { w.reach<guides::TForm5>(); }},
        {"Form6", [](WindowSet& w) { w.reach<launcher::TForm6>(); }},
        {"Form7", [](WindowSet& w) { w.reach<guides::TForm7>(); }},
        {"Form8", [](WindowSet& w) { w.reach<pictures::TForm8>(); }},
    };
    for (const Reach& a : accessors) {
        SCOPED_TRACE(a.instance);
        try {
            a.reach(f.windows);
            // Reached only when the lookup returned normally. Without this line a lookup that
            // raises no error would pass unnoticed, because the check on the text sits in the
            // handler.
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Interner Fehler: Das Fenster ") + a.instance +
                                                 " wird gebraucht, bevor es erstellt ist.");
        }
    }
}

// Comparing visible() with "is the main window" tests both directions at once: the main window has
// to be shown and every other one has to be hidden.
TEST(WindowSetTest, TheLoopShowsOnlyTheMainWindow) {
    testing::WindowSetFixture f;
    f.startUp();
    for (ui::Window* w : f.windows.created())
        EXPECT_EQ(w->visible(), w == &f.windows.reach<app::TOKHelpRightDlg>()) << w->name();
}

// The screen in its true pixels with the scale, the boxes of start-up with their answers, each window
// shown.
TEST(WindowSetTest, TheLogTellsTheScreenTheBoxesAndEachWindowShown) {
    // The percentage is the dpi relative to 96: 144 / 96 gives 150 % and 120 / 96 gives 125 %. The
    // size is logged as it is, not divided by that scale.
    const struct {
        platform::ScreenSize size;
        int dpi;
        std::string line;
    } screens[] = {
        {{1024, 768}, 96, "Bildschirm: 1024 × 768, 96 dpi (100 %)"},
        {{1920, 1080}, 144, "Bildschirm: 1920 × 1080, 144 dpi (150 %)"},
        {{1366, 768}, 120, "Bildschirm: 1366 × 768, 120 dpi (125 %)"},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.line);
        testing::WindowSetFixture f;
        // Size and dpi are set before startUp(), because the line about the screen is the first
        // one in the log.
        f.display.size = screen.size;
        f.display.dpi = screen.dpi;
        // Answering No brings up a second box, the launcher's message about the refusal. That
        // gives the log both kinds of box, a question with Ja/Nein and a message with OK.
        f.startUp(ui::Answer::No);
        f.windows.reach<launcher::TForm3>().show();
        const std::vector<std::string> expected{
            screen.line,
            "Frage „Bestätigen“ (Ja/Nein): " +
                launcher::resolutionQuestion(screen.size.width, screen.size.height),
            "Antwort: Nein",
            "Meldung „Velmora“: " + std::string(launcher::resolutionDenied),
            "Antwort: OK",
        };
        // Five expected lines plus two for shown windows. With only six lines, index 5 and the
        // last line would be the same entry, and the two checks at the end could not both hold.
        ASSERT_GE(f.logLines.size(), expected.size() + 2);
        EXPECT_EQ(std::vector<std::string>(f.logLines.begin(), f.logLines.begin() + 5), expected);
        // Only the start of the line is compared, up to the quote that opens the next part, so
        // what follows the window's name is left open here.
        EXPECT_TRUE(f.logLines[5].starts_with("Fenster gezeigt: OKHelpRightDlg \"")) << f.logLines[5];
        EXPECT_TRUE(f.logLines.back().starts_with("Fenster gezeigt: Form3 \"")) << f.logLines.back();
    }
}

TEST(WindowSetTest, TheLogsLastLineIsTheEnd) {
    // Declared outside the inner block, because the last line is expected from the end of the
    // window set's life and has to be readable after that.
    std::vector<std::string> lines;
    {
        // Locals are destroyed in reverse order, so the window set, declared last, goes first,
        // while the fakes, the clock and the dialogs it was built with still exist.
        testing::FakeServices fakes;
        ui::VirtualClock clock;
        ui::ScriptedDialogs dialogs;
        ui::ScriptedFileDialogs fileDialogs{clock};
        windowset::WindowSet windows{clock, dialogs, fakes.services(fileDialogs),
                                     std::make_unique<ui::RecordingLog>(lines)};
        // The set is created but not started, so the closing line does not depend on the loop
        // having run.
        windows.create(app::programWindows());
    }
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Ende");
}

// The check fails while the first window is being created. Creation stops there, start() returns
// false, and the application is already marked as ended.
TEST(WindowSetTest, FailedRightsCheckShowsOnlyItsMessageAndEnds) {
    platform::FakeTokenSetup user;
    // The only group this token holds is the one listed here, and it does not satisfy the rights
    // check.
    user.groups = {{{{0, 0, 0, 0, 0, 5}, {32, 545}}, 7}};
    testing::WindowSetFixture f{user};
    ui::RecordingPeerFactory peers;
    f.windows.setPeerFactory(&peers);
    f.windows.create(app::programWindows());
    EXPECT_FALSE(f.windows.start());
    // Comparing the whole list also proves that the launcher's resolution question was not asked:
    // its window comes later in the order and was not created.
    EXPECT_EQ(f.dialogs.texts(), (std::vector<std::string>{rightsMessage}));
    EXPECT_FALSE(f.dialogs.shown()[0].confirmation);
    // The first window remains in the list, which is why reach() can still return it below instead
    // of raising the internal error.
    EXPECT_EQ(f.windows.created().size(), 1u);
    EXPECT_TRUE(peers.made().empty()) << "no window is shown, so none gets a native side";
    EXPECT_FALSE(f.windows.reach<app::TOKHelpRightDlg>().visible());
    // Both sides of the ending are checked: the application's own flag and the quit request that
    // reached the event loop.
    EXPECT_TRUE(f.windows.application().terminated());
    EXPECT_TRUE(f.clock.quitRequested());
}

// Closing hides a window and does not rebuild it on the next show(): the same object keeps its
// changed caption, and the reference taken before close() stays usable. The last check separates
// this from the main window's role, since closing a guide must not end the application.
TEST(WindowSetTest, ClosedWindowKeepsItsStateWhenShownAgain) {
    testing::WindowSetFixture f;
    f.startUp();
    ui::Window& guide = f.windows.reach<guides::TForm2>();
    guide.show();
    guide.setCaption("geändert");
    guide.close();
    guide.show();
    EXPECT_EQ(guide.caption(), "geändert");
    EXPECT_FALSE(f.windows.application().terminated());
}

} // namespace
} // namespace velmora::app
