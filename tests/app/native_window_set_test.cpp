// The window set with its native peers under the real message loop: what the player's system shows.

#include "app/ok_help_right_dlg.h"
#include "launcher/form3.h"
#include "platform/fake/fake_application_folder.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_security_tokens.h"
#include "tests/support/native_window_set_fixture.h"
#include "ui/win32/window_text.h"
#include "windowset/window_set.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace velmora::app {
namespace {

using testing::handleOf;

using ui::win32::windowText;

struct NativeWindowSet : testing::NativeWindowSetFixture {
    TOKHelpRightDlg& terms() { return windows.reach<app::TOKHelpRightDlg>(); }
};

TEST_F(NativeWindowSet, ShowsOnlyTheTermsWindowWithItsDesignedFrame) {
    HWND hwnd = handleOf(terms());
    ASSERT_NE(hwnd, nullptr);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_EQ(windowText(hwnd), "Anfang...");
    RECT client{};
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right, 486);
    EXPECT_EQ(client.bottom, 178);
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    EXPECT_FALSE(style & WS_THICKFRAME) << "a dialog frame cannot be resized";
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    EXPECT_TRUE(style & WS_SYSMENU) << "the close box";

    RECT frame{};
    GetWindowRect(hwnd, &frame);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    EXPECT_LE(std::abs(frame.left + frame.right - screenWidth), 1) << "centred on the screen";
    EXPECT_EQ(terms().left(), frame.left) << "the model knows where the window was centred";
    EXPECT_EQ(terms().top(), frame.top);

    // The others get their native windows when first shown; made, they show their captions, hidden.
    for (ui::Window* w : windows.created()) {
        if (w == &terms())
            continue;
        SCOPED_TRACE(w->name());
        EXPECT_EQ(handleOf(*w), nullptr);
        w->makePeers();
        ASSERT_NE(handleOf(*w), nullptr);
        EXPECT_EQ(windowText(handleOf(*w)), w->caption());
        EXPECT_FALSE(IsWindowVisible(handleOf(*w)));
    }
}

TEST_F(NativeWindowSet, PlacesTheControlsAsDesigned) {
    HWND hwnd = handleOf(terms());
    const struct {
        const ui::Control& control;
        RECT place;
        bool visible;
        bool enabled;
    } cases[] = {
        {terms().Memo1, {8, 39, 281, 160}, true, true},
        {terms().CheckBox1, {301, 8, 484, 39}, true, true},
        {terms().CheckBox2, {301, 41, 484, 65}, true, true},
        {terms().CheckBox3, {301, 71, 471, 88}, true, true},
        {terms().OKBtn, {301, 104, 376, 129}, true, false},
        {terms().Button1, {301, 135, 376, 160}, true, true},
        {terms().CancelBtn, {300, 38, 375, 63}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control.name());
        HWND child = handleOf(c.control);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(GetParent(child), hwnd);
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(HWND_DESKTOP, hwnd, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, c.place.left);
        EXPECT_EQ(r.top, c.place.top);
        EXPECT_EQ(r.right, c.place.right);
        EXPECT_EQ(r.bottom, c.place.bottom);
        EXPECT_EQ(IsWindowVisible(child) != FALSE, c.visible);
        EXPECT_EQ(IsWindowEnabled(child) != FALSE, c.enabled);
    }
    EXPECT_EQ(windowText(handleOf(terms().CheckBox2)),
              "Ich habe es nicht gelesen Und bin trotzdem Einverstanden");
    EXPECT_TRUE(GetWindowLongPtrW(handleOf(terms().CheckBox2), GWL_STYLE) & BS_MULTILINE);
    // The box shows the lines without a break after the last one.
    const std::string memoText = windowText(handleOf(terms().Memo1));
    EXPECT_EQ(memoText.rfind("Also, Ich versuche", 0), 0u) << memoText;
}

TEST_F(NativeWindowSet, AClickOnAConsentBoxTicksItAndEnablesOk) {
    SendMessageW(handleOf(terms().CheckBox2), BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageW(handleOf(terms().CheckBox2), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_TRUE(terms().CheckBox2.checked());
    EXPECT_TRUE(IsWindowEnabled(handleOf(terms().OKBtn)));

    SendMessageW(handleOf(terms().CheckBox1), BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageW(handleOf(terms().CheckBox1), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(handleOf(terms().CheckBox2), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(NativeWindowSet, EnterOnAFocusedConsentBoxPressesOkAndTheLauncherAppears) {
    HWND box = handleOf(terms().CheckBox1);
    SendMessageW(box, BM_CLICK, 0, 0);
    PostMessageW(box, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_FALSE(runFor(500)) << "handing over does not end the program";
    EXPECT_FALSE(IsWindowVisible(handleOf(terms())));
    EXPECT_TRUE(IsWindowVisible(handleOf(windows.reach<launcher::TForm3>())));
}

TEST_F(NativeWindowSet, EnterDoesNothingWhileOkIsDisabled) {
    PostMessageW(handleOf(terms().CheckBox3), WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_FALSE(runFor(300));
    EXPECT_TRUE(IsWindowVisible(handleOf(terms())));
    EXPECT_FALSE(IsWindowVisible(handleOf(windows.reach<launcher::TForm3>())));
}

TEST_F(NativeWindowSet, LeavingEndsTheMessageLoop) {
    PostMessageW(handleOf(terms().Button1), BM_CLICK, 0, 0);
    EXPECT_TRUE(runFor(2000));
}

TEST_F(NativeWindowSet, TheCloseBoxEndsTheMessageLoop) {
    PostMessageW(handleOf(terms()), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(runFor(2000));
}

} // namespace
} // namespace velmora::app
