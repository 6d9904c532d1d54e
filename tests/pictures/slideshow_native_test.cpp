// The slideshow in the launcher's column with the program's own services: the pictures beside this test
// program (made by the build: narrow, tall, wide, tiny, huge, each one colour) are decoded by the worker
// thread and shown, and the column is measured on the screen after every step. A screenshot of the
// launcher with the wide picture is saved for people to look at.

#include "app/native_services.h"
#include "app/ok_help_right_dlg.h"
#include "platform/fake/fake_application_folder.h"
#include "platform/fake/fake_security_tokens.h"
#include "platform/win32/win32_application_folder.h"
#include "tests/support/native_window_set_fixture.h"
#include "tests/support/screenshot.h"
#include "ui/image.h"
#include "ui/list_box.h"
#include "ui/win32/device_contexts.h"
#include "ui/win32/dib.h"
#include "windowset/picture_column.h"
#include "windowset/return_to_launcher.h"
#include "windowset/slideshow.h"

#include "pictures/form8.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>
#include <vector>

namespace velmora::pictures {
namespace {

// The real services, with the rights faked and the folder of this test program as the application's.
struct ComputerWithPictures {
    windowset::Services services() { return native.services(tokens, folder); }

    platform::FakeSecurityTokens tokens{testing::administratorToken()};
    platform::FakeApplicationFolder folder{platform::Win32ApplicationFolder().path()};
    app::NativeServices native;
};

// The test pictures are pure red; the launcher's own pixels are not.
bool red(std::uint32_t pixel) {
    const int r = int(pixel >> 16 & 0xFF);
    const int g = int(pixel >> 8 & 0xFF);
    const int b = int(pixel & 0xFF);
    return r > 200 && g < 60 && b < 60;
}

// The size of the red area at the top-right corner of the window's client area, as the screen shows it.
ui::Size redCorner(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    ui::win32::WindowDc desktop(nullptr);
    ui::win32::DibCanvas canvas(desktop.get(), client.right, client.bottom);
    BitBlt(canvas.dc(), 0, 0, client.right, client.bottom, desktop.get(), origin.x, origin.y, SRCCOPY);
    const ui::Picture shot = canvas.toPicture();
    // Measured along the row and the column a few pixels in from the corner, past the edges' JPEG blur.
    const int right = shot.width() - 3;
    int width = 0;
    while (width < shot.width() - 3 && red(shot.at(right - width, 3)))
        ++width;
    int height = 0;
    while (height < shot.height() - 3 && red(shot.at(right, 3 + height)))
        ++height;
    return {width == 0 ? 0 : width + 3, height == 0 ? 0 : height + 3};
}

using NativeSlideshow = testing::NativeWindowSetOn<ComputerWithPictures>;

TEST_F(NativeSlideshow, EachPictureIsFittedIntoTheColumnsDesignedBoxOnTheScreen) {
    windows.reach<app::TOKHelpRightDlg>().hide();
    windows.returnToLauncher().bringLauncherBack();
    ui::Image& column = windows.pictureColumn().pictureColumn();
    // The launcher at the size its intro leaves it: the whole screen.
    column.parent()->setBounds({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
    HWND launcher = testing::handleOf(*column.parent());
    SetWindowPos(launcher, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    const int height = column.height();
    ASSERT_GT(height, 300);

    const std::map<std::string, ui::Size> shownFor = {
        {"narrow.jpg", {40, 300}}, {"tall.jpg", {300 * height / 4000, height}},
        {"wide.jpg", {142, 106}},  {"tiny.jpg", {10, 10}},
        {"huge.jpg", {142, 106}},
    };
    TForm8& show = windows.reach<pictures::TForm8>();
    ASSERT_EQ(show.ListBox2.count(), 5);
    windows.slideshow().startSlideshow();
    // Twice through the list, whatever order the folder lists them in: every picture follows another.
    std::vector<std::string> steps = show.ListBox2.items();
    steps.insert(steps.end(), show.ListBox2.items().begin(), show.ListBox2.items().end());
    for (const std::string& path : steps) {
        const std::string name = path.substr(path.rfind('\\') + 1);
        SCOPED_TRACE(name);
        const int index = show.PictureIndex;
        for (int i = 0; i < 100 && show.PictureIndex == index; ++i)
            runFor(50);
        ASSERT_NE(show.PictureIndex, index) << "the step came";
        const ui::Size expected = shownFor.at(name);
        EXPECT_EQ(column.picture().size(), expected);
        RedrawWindow(launcher, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        runFor(100);
        const ui::Size measured = redCorner(launcher);
        EXPECT_NEAR(measured.width, expected.width, 2);
        EXPECT_NEAR(measured.height, expected.height, 2);
        if (name == "wide.jpg") {
            EXPECT_TRUE(testing::saveScreenshot(launcher, "slideshow-column"));
        }
    }
}

} // namespace
} // namespace velmora::pictures
