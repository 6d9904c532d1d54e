// The about box with its native controls: its "OK" lies above the panel and takes a real click at its
// place, and every line of the box fits inside the panel.

#include "launcher/about_box.h"
#include "tests/support/native_window_set_fixture.h"
#include "tests/support/real_click.h"
#include "tests/support/screenshot.h"
#include "tests/support/text_extent.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace velmora::launcher {
namespace {

using testing::handleOf;

struct NativeAboutBox : testing::NativeWindowSetFixture {
    NativeAboutBox() {
        box().show();
        SetForegroundWindow(handleOf(box()));
        runFor(300);
    }
    TAboutBox& box() { return windows.reach<launcher::TAboutBox>(); }
};

TEST_F(NativeAboutBox, ARealClickOnOkAtItsPlaceClosesTheBoxAndEndsTheProgram) {
    HWND ok = handleOf(box().OKButton);
    const POINT middle = testing::middleOnScreen(ok);
    EXPECT_EQ(WindowFromPoint(middle), ok) << "the button lies above the panel";
    testing::clickOnScreen(middle);
    EXPECT_TRUE(runFor(2000)) << "the click ended the program";
    EXPECT_TRUE(windows.application().terminated());
}

TEST_F(NativeAboutBox, EveryLineFitsInsideThePanel) {
    EXPECT_TRUE(testing::saveScreenshot(handleOf(box()), "about-box"));
    // The panel's bevels take one pixel each on every side.
    const int innerRight = box().Panel1.width() - 2;
    for (const ui::Label* line : {&box().Version, &box().label2, &box().Label1, &box().Label3, &box().Label4,
                                  &box().Label5, &box().Label7, &box().Label6}) {
        SCOPED_TRACE(line->name() + ": " + line->caption());
        const SIZE text = testing::textExtent(L"MS Sans Serif", 11, line->caption());
        EXPECT_EQ(line->width(), text.cx) << "the label sizes itself to its text";
        EXPECT_LE(line->left() + text.cx, innerRight);
    }
    // The credit line wraps inside its designed box.
    const ui::Label& credit = box().Copyright;
    const SIZE wrapped = testing::textExtent(L"MS Sans Serif", 11, credit.caption(), credit.width());
    EXPECT_LE(wrapped.cx, credit.width()) << credit.caption();
    EXPECT_LE(wrapped.cy, credit.height()) << credit.caption();
}

} // namespace
} // namespace velmora::launcher
