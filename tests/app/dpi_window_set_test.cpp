// The whole window set at the screen's dpi and at the usual settings: the windows are their designs
// scaled, the figures the player reads stay the screen's true pixels, and no caption is cut by scaling.
// tests/app/at_150_percent.sh runs this program once more in a prefix at 144 dpi; there
// VELMORA_EXPECTED_DPI says which dpi the system must report.

#include "app/ok_help_right_dlg.h"
#include "compat/check_rows.h"
#include "compat/form9.h"
#include "install/ok_right_dlg.h"
#include "launcher/form3.h"
#include "pictures/pages_dlg.h"
#include "platform/win32/screen_dc.h"
#include "platform/win32/wide_string.h"
#include "tests/support/native_window_set_fixture.h"
#include "tests/support/real_computer.h"
#include "tests/support/screenshot.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/label.h"
#include "ui/win32/gdi_cache.h"
#include "ui/win32/selected_object.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace velmora::app {
namespace {

using testing::handleOf;
using ui::win32::DpiPolicy;
using ui::win32::DpiScale;

int systemDpi() {
    const platform::ScreenDc screen(GetDC(nullptr));
    return screen ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 0;
}

// The screen's mode: the true pixels whatever any program's dpi awareness.
ui::Size screenMode() {
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    if (!EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode))
        return {};
    return {static_cast<int>(mode.dmPelsWidth), static_cast<int>(mode.dmPelsHeight)};
}

ui::Size clientOf(const ui::Window& window) {
    RECT client{};
    GetClientRect(handleOf(window), &client);
    return {client.right, client.bottom};
}

// The design scaled by dpi / 96, give or take the rounding of one pixel.
void expectScaled(ui::Size native, ui::Size design, int dpi) {
    EXPECT_NEAR(native.width, design.width * dpi / 96.0, 1.0);
    EXPECT_NEAR(native.height, design.height * dpi / 96.0, 1.0);
}

class AtTheScreensDpi : public testing::NativeWindowSetOn<testing::RealComputer> {
protected:
    AtTheScreensDpi() {
        if (const char* expected = std::getenv("VELMORA_EXPECTED_DPI")) {
            EXPECT_EQ(dpi, std::atoi(expected)) << "the prefix does not have the dpi the run asks for";
        }
    }

    std::string shotName(const std::string& window) const { return window + "-" + std::to_string(dpi); }

    const int dpi = systemDpi();
};

TEST_F(AtTheScreensDpi, TheResolutionQuestionAndTheCompatibilityRowNameTheTruePixels) {
    const ui::Size screen = screenMode();
    ASSERT_GT(screen.width, 0);
    const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
    const std::vector<std::string> asked = dialogs.texts();
    EXPECT_NE(std::find(asked.begin(), asked.end(),
                        "Ich rate mal so, deine Auflösung beträgt " + size + ", Stimmts???"),
              asked.end());
    dialogs.forget();

    compat::TForm9& check = windows.Form9();
    check.show();
    check.Button1.click();
    EXPECT_EQ(check.Value.cell(compat::rowIndex(compat::CheckRow::resolution), compat::valueColumn),
              std::to_string(screen.width) + " x " + std::to_string(screen.height));
}

TEST_F(AtTheScreensDpi, TheWindowsAreTheirDesignsScaled) {
    const struct {
        ui::Window& window;
        ui::Size design;
        const char* shot;
    } cases[] = {
        {windows.OKHelpRightDlg(), {486, 178}, "terms"}, // shown at start
        {windows.OKRightDlg(), {791, 559}, "installation"},
        {windows.PagesDlg(), {703, 540}, "gallery"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        c.window.show();
        EXPECT_FALSE(runFor(300)) << "painted before the screenshot";
        expectScaled(clientOf(c.window), c.design, dpi);
        EXPECT_EQ(c.window.clientSize(), c.design) << "the model keeps the design's pixels";
        EXPECT_TRUE(testing::saveScreenshot(handleOf(c.window), shotName(c.shot)));
        c.window.hide();
    }
}

TEST_F(AtTheScreensDpi, TheFullScreenLauncherFillsTheTrueScreenAndIsLaidOutInTheDesignsPixels) {
    launcher::TForm3& launcher = windows.Form3();
    launcher.show();
    launcher.setBorderStyle(ui::BorderStyle::None);
    launcher.setWindowState(ui::WindowState::Maximized);
    const ui::Size screen = screenMode();
    EXPECT_EQ(clientOf(launcher), screen);
    // Compared like with like: the launcher's layout and the screen it fills, both in the design's pixels.
    EXPECT_EQ(launcher.clientSize(), DpiScale(dpi).toDesign(screen));
    EXPECT_EQ(windows.application().screenSize(), DpiScale(dpi).toDesign(screen));
}

// The extent of a caption in the control's font at a dpi, as the system draws it on one line or
// wrapped at a width.
ui::Size drawnSize(const ui::Control& control, const DpiScale& scale, ui::win32::GdiCache& fonts,
                   int wrapWidth) {
    const platform::ScreenDc screen(GetDC(nullptr));
    ui::win32::SelectedObject font(screen.get(), fonts.font(control.font(), scale));
    const std::wstring text = platform::toWide(control.text());
    RECT r{0, 0, wrapWidth, 0};
    DrawTextW(screen.get(), text.c_str(), static_cast<int>(text.size()), &r,
              DT_CALCRECT | DT_EXPANDTABS | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE));
    return {r.right - r.left, r.bottom - r.top};
}

// What a control kind draws beside its caption, in the design's pixels: a button's edges, a check box's
// mark and the gap after it.
struct Caption {
    const ui::Control& control;
    bool wraps;
    int besideText;
};

void collectCaptions(const ui::Control& parent, std::vector<Caption>& out) {
    for (const ui::Control* c : parent.children()) {
        if (c->text().empty()) {
        } else if (auto* label = dynamic_cast<const ui::Label*>(c); label && !label->autoSize()) {
            out.push_back({*c, label->wordWrap(), 0});
        } else if (auto* button = dynamic_cast<const ui::Button*>(c)) {
            out.push_back({*c, button->wordWrap(), 8});
        } else if (auto* box = dynamic_cast<const ui::CheckBox*>(c)) {
            out.push_back({*c, box->wordWrap(), 16});
        }
        collectCaptions(*c, out);
    }
}

class CaptionsFit : public ::testing::TestWithParam<int> {};

// A caption that fits its control at 100 % fits it at every setting: scaling alone cuts no letter.
TEST_P(CaptionsFit, WhereverTheyFitAtTheDesignsDpi) {
    testing::NativeWindowSetAt<testing::RealComputer> set(DpiPolicy::startingAt(GetParam()));
    const DpiScale design;
    const DpiScale scaled(GetParam());
    ui::win32::GdiCache fonts;
    std::vector<Caption> captions;
    for (const ui::Window* window : set.windows.created())
        collectCaptions(*window, captions);
    ASSERT_GT(captions.size(), 50u) << "the windows' captions were not found";
    int checked = 0;
    for (const Caption& c : captions) {
        const ui::Rect& b = c.control.bounds();
        const int room = b.width - c.besideText;
        const ui::Size atDesign = drawnSize(c.control, design, fonts, c.wraps ? room : 0);
        if (room <= 0 || atDesign.width > room || atDesign.height > b.height) {
            // Cut already in the design (Wine's wider fonts): not scaling's doing. Listed once.
            if (GetParam() == DpiScale::designDpi)
                std::printf("cut at 96 dpi: %s.%s \"%s\" (%d x %d in %d x %d)\n",
                            c.control.window().name().c_str(), c.control.name().c_str(),
                            c.control.text().c_str(), atDesign.width, atDesign.height, room, b.height);
            continue;
        }
        ++checked;
        const int scaledRoom = scaled.toNative(b.width) - scaled.toNative(c.besideText);
        const ui::Size atScaled = drawnSize(c.control, scaled, fonts, c.wraps ? scaledRoom : 0);
        EXPECT_LE(atScaled.width, scaledRoom)
            << c.control.window().name() << "." << c.control.name() << " \"" << c.control.text() << "\"";
        EXPECT_LE(atScaled.height, scaled.toNative(b.height))
            << c.control.window().name() << "." << c.control.name() << " \"" << c.control.text() << "\"";
    }
    EXPECT_GE(checked, 25) << "too few captions fit at 96 dpi for the comparison to say much";
}

std::string dpiName(const ::testing::TestParamInfo<int>& param) {
    return std::to_string(param.param) + "dpi";
}

INSTANTIATE_TEST_SUITE_P(Settings, CaptionsFit, ::testing::Values(96, 120, 144, 192), dpiName);

} // namespace
} // namespace velmora::app
