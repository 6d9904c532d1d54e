// The launcher's progress bar and the slideshow's picture overlap at the picture's left edge: the
// progress bar, a window of its own, stays in front of the picture that the launcher paints, however
// often the picture changes.

#include "app/ok_help_right_dlg.h"
#include "launcher/form3.h"
#include "tests/support/native_window_set_fixture.h"
#include "ui/win32/device_contexts.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace velmora::launcher {
namespace {

using testing::handleOf;

// The slideshow's pictures, one colour each, as 0xRRGGBB.
constexpr std::uint32_t pictureColours[] = {0xFF00FF, 0x00FFFF};

COLORREF asColorRef(std::uint32_t rgb) {
    return RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
}

struct NativeLauncherLayers : testing::NativeWindowSetFixture {
    TForm3& launcher() { return windows.reach<launcher::TForm3>(); }
    COLORREF pixelAt(POINT client) {
        RedrawWindow(handleOf(launcher()), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        ClientToScreen(handleOf(launcher()), &client);
        ui::win32::WindowDc screen(nullptr);
        return GetPixel(screen.get(), client.x, client.y);
    }
};

TEST_F(NativeLauncherLayers, TheProgressBarStaysInFrontOfTheSlideshowPicture) {
    windows.reach<app::TOKHelpRightDlg>().hide();
    TForm3& l = launcher();
    l.setBounds({0, 0, 1024, 768});
    l.show();
    l.setAlphaBlendValue(255);
    // As at the end of the intro: the bar from the title's left edge, 18 pixels into the picture column.
    l.ProgressBar1.setVisible(true);
    l.ProgressBar1.setBounds({l.clientSize().width - 142 - 794 + 18, 90, 794, 17});
    l.ProgressBar1.setPosition(100);
    l.Image1.setVisible(true);
    const POINT overlap{l.clientSize().width - 142 + 9, 98};
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        const std::uint32_t colour = pictureColours[step % 2];
        l.Image1.setPicture(ui::Picture(142, l.clientSize().height, colour));
        runFor(200);
        EXPECT_EQ(l.Image1.bounds(), (ui::Rect{l.clientSize().width - 142, 0, 142, l.clientSize().height}))
            << "along the right edge at full height";
        EXPECT_EQ(pixelAt({overlap.x + 30, overlap.y}), asColorRef(colour))
            << "past the bar the picture shows";
        EXPECT_NE(pixelAt(overlap), asColorRef(colour)) << "the picture covers the bar";
    }
}

} // namespace
} // namespace velmora::launcher
