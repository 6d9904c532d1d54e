// The guide windows with their native controls under the real message loop: what the player's system
// shows, a real click in the guide's tree, and a screenshot of each window for people to look at.

#include "guides/form2.h"
#include "guides/form5.h"
#include "guides/form7.h"
#include "guides/hilfedialog.h"
#include "tests/support/native_window_set_fixture.h"
#include "tests/support/real_click.h"
#include "tests/support/recording_faces.h"
#include "tests/support/screenshot.h"
#include "tests/support/text_extent.h"
#include "ui/win32/window_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <windows.h>

#include <commctrl.h>
#include <richedit.h>

#include <string>

namespace velmora::guides {
namespace {

using testing::handleOf;
using ui::win32::windowText;

struct NativeGuides : testing::NativeWindowSetFixture {
    NativeGuides() { windows.standIn(others.standIns()); }
    // Shows a guide window in front, lets it paint, and saves its picture.
    void showAndShoot(ui::Window& w, const std::string& shot) {
        w.show();
        // Painting happens while messages are handled, so the loop has to run between showing the
        // window and taking its picture.
        runFor(400);
        EXPECT_TRUE(testing::saveScreenshot(handleOf(w), shot));
    }
    // Window class names are compared without regard to case, as the system does.
    static bool hasClass(HWND hwnd, const wchar_t* expected) {
        // A failed call leaves the buffer zeroed, and an empty name matches none of the classes
        // asked for.
        wchar_t name[64] = {};
        GetClassNameW(hwnd, name, 64);
        return lstrcmpiW(name, expected) == 0;
    }
    static SIZE outerSize(HWND hwnd) {
        RECT r{};
        // The rectangle includes title bar and borders and is in screen coordinates. Its right and
        // bottom edges are exclusive, so the plain differences are the size.
        GetWindowRect(hwnd, &r);
        return {r.right - r.left, r.bottom - r.top};
    }

    testing::RecordingFaces others;
};

TEST_F(NativeGuides, ARealClickOnATopicOfTheGuideShowsItsInstructions) {
    TForm2& guide = windows.reach<guides::TForm2>();
    guide.show();
    runFor(300);
    HWND tree = handleOf(guide.TreeView1);
    ASSERT_NE(tree, nullptr);
    // The count covers every node, also those hidden under collapsed topics.
    EXPECT_EQ(TreeView_GetCount(tree), 14u);
    EXPECT_EQ(TreeView_GetIndent(tree), 19u);
    EXPECT_TRUE(hasClass(handleOf(guide.RichEdit1), MSFTEDIT_CLASS)) << "the Rich Edit 4.1 box";

    // The second topic, "Maps Einbauen", with every topic collapsed.
    HTREEITEM maps = TreeView_GetNextSibling(tree, TreeView_GetRoot(tree));
    RECT item{};
    // TRUE asks for the rectangle of the text alone, so its middle lies on the label and not on
    // the empty rest of the row. The call fails for an item that is not visible, and then there
    // would be no point to click.
    ASSERT_TRUE(TreeView_GetItemRect(tree, maps, &item, TRUE));
    POINT at{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    // The item's rectangle is relative to the tree's client area, while the click needs screen
    // coordinates.
    ClientToScreen(tree, &at);
    testing::clickOnScreen(at);
    runFor(500);
    // The topic is the second line on the screen but number 3 in the model, and the same number
    // picks its text from guideInstructions(). The next two checks look at the text in the model
    // and then in the native control.
    EXPECT_EQ(guide.TreeView1.selected(), 3);
    EXPECT_EQ(guide.RichEdit1.lines(), guideInstructions()[3]);
    EXPECT_EQ(windowText(handleOf(guide.RichEdit1)), "Hier Kommt eine kurze erklärung zum Maps Einbauen!");

    // The steps from here on only set the scene for the picture; no expectation depends on them.
    guide.TreeView1.setExpanded(0, true);
    guide.TreeView1.setExpanded(7, true);
    guide.CheckListBox1.setChecked(0, true);
    guide.Label2.click();
    showAndShoot(guide, "guide");
}

// Alt+F4 as the player presses it.
void pressAltF4() {
    INPUT keys[4] = {};
    for (INPUT& key : keys)
        key.type = INPUT_KEYBOARD;
    // The four events are Alt down, F4 down, F4 up, Alt up: entries 0 and 3 are Alt, 1 and 2 are
    // F4, and the last two carry the release flag. Without the releases the system would go on
    // treating the keys as held.
    keys[0].ki.wVk = keys[3].ki.wVk = VK_MENU;
    keys[1].ki.wVk = keys[2].ki.wVk = VK_F4;
    keys[2].ki.dwFlags = keys[3].ki.dwFlags = KEYEVENTF_KEYUP;
    // The keys go to whichever window has the keyboard focus in the foreground, so the guide must
    // be in front before the call. They are only queued here; the caller has to run the message
    // loop before it checks the result.
    SendInput(4, keys, sizeof(INPUT));
}

TEST_F(NativeGuides, AltF4ClosesTheGuideWhicheverControlHasTheFocus) {
    TForm2& guide = windows.reach<guides::TForm2>();
    int broughtBack = 0;
    // One and the same guide is shown and closed four times, so this also covers showing it again
    // after a close.
    for (ui::Control* focused : std::initializer_list<ui::Control*>{&guide.TreeView1, &guide.RichEdit1,
                                                                    &guide.CheckListBox1, &guide.Button1}) {
        SCOPED_TRACE(focused->name());
        guide.show();
        runFor(300);
        SetForegroundWindow(handleOf(guide));
        SetFocus(handleOf(*focused));
        runFor(100);
        // Stops the test before any key is sent if the control did not take the focus, since the
        // case would then say nothing about that control.
        ASSERT_EQ(GetFocus(), handleOf(*focused));
        pressAltF4();
        runFor(300);
        EXPECT_FALSE(guide.visible());
        // The expected count rises by one each round, from 1 to 4, so a close that reaches the
        // launcher twice or not at all fails here.
        EXPECT_EQ(others.launcher.bringsBack, ++broughtBack) << "back to the launcher";
    }
}

TEST_F(NativeGuides, AltF4ClosesTheGuideOpenedByTheModeChoice) {
    ui::Window& choice = windows.installationChoice();
    choice.show();
    runFor(300);
    // The search covers direct children only and goes by class and caption. SendMessageW returns
    // after the click has been handled; if no such button were found, the check that the guide is
    // visible would fail.
    SendMessageW(FindWindowExW(handleOf(choice), nullptr, L"Button", L"Manuell"), BM_CLICK, 0, 0);
    runFor(300);
    ASSERT_TRUE(windows.reach<guides::TForm2>().visible());
    // No control is given the focus by hand here: the keys must reach the guide with the focus it
    // received on being opened.
    pressAltF4();
    runFor(300);
    EXPECT_FALSE(windows.reach<guides::TForm2>().visible());
    EXPECT_EQ(others.launcher.bringsBack, 1);
}

TEST_F(NativeGuides, TheHelpOpensSmallAndGrowsToShowAnAnswer) {
    THilfedialog& help = windows.reach<guides::THilfedialog>();
    help.show();
    runFor(200);
    HWND hwnd = handleOf(help);
    EXPECT_EQ(outerSize(hwnd).cx, 570);
    EXPECT_EQ(outerSize(hwnd).cy, 328);
    showAndShoot(help, "help-questions");

    // Both clicks are handled before SendMessageW returns, so the new size can be checked at once.
    // The window grows by 213 pixels in height, from 328 to 541, and keeps its width.
    SendMessageW(handleOf(help.Button1), BM_CLICK, 0, 0);
    SendMessageW(handleOf(help.Button4), BM_CLICK, 0, 0);
    EXPECT_EQ(outerSize(hwnd).cx, 570);
    EXPECT_EQ(outerSize(hwnd).cy, 541);
    EXPECT_EQ(SendMessageW(handleOf(help.ListBox1), LB_GETCOUNT, 0, 0), 6);
    EXPECT_FALSE(IsWindowVisible(handleOf(help.Button1)));
    EXPECT_TRUE(IsWindowVisible(handleOf(help.Button4)));
    showAndShoot(help, "help-answer");
}

TEST_F(NativeGuides, TheHelpsLongQuestionLineShowsWholeInAnEnlargedWindow) {
    THilfedialog& help = windows.reach<guides::THilfedialog>();
    help.show();
    help.setWidth(900);
    runFor(200);
    SendMessageW(handleOf(help.Button2), BM_CLICK, 0, 0);
    runFor(200);
    const SIZE needed = testing::textExtent(L"Tahoma", 27, "Du wirst zur Tastenbelegung Weitergeleitet...");
    // Guards the test itself: if the line fitted into 458 pixels, the width checks that follow
    // would prove nothing.
    EXPECT_GT(needed.cx, 458) << "longer than the width the label had before";
    EXPECT_EQ(help.Label2.width(), needed.cx);
    RECT client{};
    GetClientRect(handleOf(help), &client);
    // A client rectangle starts at 0, so its right edge is the inner width, in the same
    // coordinates as the label's position.
    EXPECT_LE(help.Label2.left() + help.Label2.width(), client.right)
        << "the whole line is inside the window";
    showAndShoot(help, "help-long-question");
}

TEST_F(NativeGuides, TheDescriptionStandsAtItsPlaceAndItsStripGrows) {
    TForm7& description = windows.reach<guides::TForm7>();
    description.show();
    runFor(200);
    RECT frame{};
    GetWindowRect(handleOf(description), &frame);
    // At its designed place, moved up just far enough to lie inside the work area (on a 1280 x 1024
    // screen it would stand 19 pixels below it).
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(frame.left, 500);
    // The expected top is the smaller of 500 and the lowest place that fits. With a work area
    // ending at 600 and a window 200 high it would be min(500, 400) = 400. The explicit LONG is
    // needed because 500 is an int.
    EXPECT_EQ(frame.top, std::min<LONG>(500, work.bottom - (frame.bottom - frame.top)));
    EXPECT_EQ(description.top(), frame.top) << "the model knows where it went";
    HWND memo = handleOf(description.Memo1);
    // The system reports the frontmost window at a point, so a backdrop lying over the strip would
    // be returned instead of the memo.
    EXPECT_EQ(WindowFromPoint(testing::middleOnScreen(memo)), memo)
        << "the strip lies in front of the backdrop";
    // The whole window on the screen for its pictures.
    description.setBounds({0, 0, description.width(), description.height()});
    runFor(1000);
    RECT strip{};
    GetWindowRect(handleOf(description.Memo1), &strip);
    EXPECT_GT(strip.bottom - strip.top, 17) << "the strip has grown";
    EXPECT_EQ(strip.bottom - strip.top, description.Memo1.height());
    // The system's timers tick more slowly than the model's 1 ms; the whole reveal takes a few seconds.
    for (int i = 0; i < 100 && !description.Timer3.enabled(); ++i) // red reached
        runFor(50);
    showAndShoot(description, "description-brightening");
    // Waits at most 100 rounds of 100 ms and leaves early once blue is full. Running out of rounds
    // is reported by the expectation after the loop.
    for (int i = 0; i < 100 && description.blue() < 255; ++i)
        runFor(100);
    EXPECT_EQ(description.blue(), 255);
    showAndShoot(description, "description");
}

TEST_F(NativeGuides, TheScriptsOpenOnTheLastTabWithGreyedMemos) {
    TForm5& scripts = windows.reach<guides::TForm5>();
    showAndShoot(scripts, "scripts");
    EXPECT_EQ(TabCtrl_GetItemCount(handleOf(scripts.PageControl1)), 5);
    // Tab numbers start at 0, so 4 is the last of the five.
    EXPECT_EQ(TabCtrl_GetCurSel(handleOf(scripts.PageControl1)), 4);
    HWND memo = handleOf(scripts.Memo5);
    EXPECT_TRUE(IsWindowVisible(memo));
    EXPECT_FALSE(IsWindowEnabled(memo));
    EXPECT_TRUE(GetWindowLongPtrW(memo, GWL_STYLE) & WS_VSCROLL);
    EXPECT_FALSE(GetWindowLongPtrW(handleOf(scripts.Memo1), GWL_STYLE) & WS_VSCROLL);
    // The breaks in mid-sentence belong to the text itself; an edit control does not normally
    // report the places where it merely wraps a line.
    EXPECT_EQ(windowText(memo),
              "Dieser Script setzt einen Angestellten in die \r\nCafeteria des Nasa Centers.\r\n"
              "\r\nWenn du in seinen roten kreis gehst, isst du \r\netwas.");
}

} // namespace
} // namespace velmora::guides
