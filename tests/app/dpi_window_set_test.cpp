// The whole window set at the screen's dpi and at the usual settings: the windows are their designs
// scaled, the figures the player reads stay the screen's true pixels, and no caption is cut by scaling.
// tests/app/at_150_percent.sh runs this program once more in a prefix at 144 dpi; there
// VELMORA_EXPECTED_DPI says which dpi the system must report.

#include "app/ok_help_right_dlg.h"
#include "compat/check_rows.h"
#include "compat/form9.h"
#include "compat/row_texts.h"
#include "compat/verdicts.h"
#include "guides/form2.h"
#include "guides/form5.h"
#include "guides/form7.h"
#include "guides/hilfedialog.h"
#include "install/ok_help_bottom_dlg.h"
#include "install/ok_right_dlg.h"
#include "launcher/about_box.h"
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
#include "ui/list_view.h"
#include "ui/tree_view.h"
#include "ui/win32/caption_fit.h"
#include "ui/win32/label_peer.h"
#include "ui/win32/selected_object.h"
#include "ui/win32/tree_view_peer.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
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

    compat::TForm9& check = windows.reach<compat::TForm9>();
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
        {windows.reach<app::TOKHelpRightDlg>(), {486, 178}, "terms"}, // shown at start
        {windows.reach<install::TOKRightDlg>(), {791, 559}, "installation"},
        {windows.reach<pictures::TPagesDlg>(), {703, 540}, "gallery"},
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
    launcher::TForm3& launcher = windows.reach<launcher::TForm3>();
    launcher.show();
    launcher.setBorderStyle(ui::BorderStyle::None);
    launcher.setWindowState(ui::WindowState::Maximized);
    const ui::Size screen = screenMode();
    EXPECT_EQ(clientOf(launcher), screen);
    // Compared like with like: the launcher's layout and the screen it fills, both in the design's pixels.
    EXPECT_EQ(launcher.clientSize(), DpiScale(dpi).toDesign(screen));
    EXPECT_EQ(windows.application().screenSize(), DpiScale(dpi).toDesign(screen));
}

// The work area of the monitor a window lies on, and the monitor.
MONITORINFO monitorOf(HWND hwnd) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    EXPECT_TRUE(GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &info));
    return info;
}

// Along one direction: inside the area, or, larger than it, starting at its edge.
bool liesInside(LONG start, LONG end, LONG areaStart, LONG areaEnd) {
    if (end - start > areaEnd - areaStart)
        return start == areaStart;
    return start >= areaStart && end <= areaEnd;
}

using OnEveryScreen = AtTheScreensDpi;

// Run at 1024 x 768, 1366 x 768 and 1280 x 1024 at 100 % and at 1920 x 1080 at 150 % (on_every_screen.sh
// and at_dpi.sh): every window and dialog, shown or not, lies inside the work area.
// Checks that a window lies inside its monitor's work area and that the model knows where it went.
void expectOnScreen(const ui::Window& w, int dpi) {
    SCOPED_TRACE(w.name());
    RECT frame{};
    ASSERT_TRUE(GetWindowRect(handleOf(w), &frame));
    const RECT work = monitorOf(handleOf(w)).rcWork;
    EXPECT_TRUE(liesInside(frame.left, frame.right, work.left, work.right))
        << frame.left << ".." << frame.right << " in " << work.left << ".." << work.right;
    EXPECT_TRUE(liesInside(frame.top, frame.bottom, work.top, work.bottom))
        << frame.top << ".." << frame.bottom << " in " << work.top << ".." << work.bottom;
    EXPECT_EQ(w.left(), DpiScale(dpi).toDesign(frame.left)) << "the model knows where it went";
}

TEST_F(OnEveryScreen, EveryWindowLiesInsideTheWorkAreaAndTheDescriptionMovedOnlyAsFarAsNeeded) {
    // Each window the player can open, shown as the menu shows it, with a screenshot to look at; the help
    // with an answer's lines and the compatibility table filled by a check.
    const struct {
        ui::Window& window;
        const char* shot;
        std::function<void()> fill = {};
    } shown[] = {
        {windows.reach<guides::TForm7>(), "description"},
        {windows.reach<pictures::TPagesDlg>(), "gallery"},
        {windows.reach<guides::TForm2>(), "manual-guide"},
        {windows.reach<guides::TForm5>(), "script-explanations"},
        {windows.reach<guides::THilfedialog>(), "help",
         [this] {
             windows.reach<guides::THilfedialog>().Button1.click();
             windows.reach<guides::THilfedialog>().Button4.click();
         }},
        {windows.reach<compat::TForm9>(), "compatibility",
         [this] { SendMessageW(handleOf(windows.reach<compat::TForm9>().Button1), BM_CLICK, 0, 0); }},
        {windows.reach<install::TOKHelpBottomDlg>(), "mode-choice"},
        {windows.reach<install::TOKRightDlg>(), "installation"},
        {windows.reach<launcher::TAboutBox>(), "about"},
    };
    EXPECT_FALSE(runFor(300)) << "painted before the screenshot";
    EXPECT_TRUE(testing::saveScreenshot(handleOf(windows.reach<app::TOKHelpRightDlg>()), shotName("terms")));
    for (const auto& s : shown) {
        s.window.show();
        if (s.fill)
            s.fill();
        EXPECT_FALSE(runFor(300));
        expectOnScreen(s.window, dpi);
        EXPECT_TRUE(testing::saveScreenshot(handleOf(s.window), shotName(s.shot)));
        if (&s.window != &windows.reach<guides::TForm7>())
            s.window.hide();
    }
    // The hidden ones too, at the places their native windows are made at.
    for (ui::Window* w : windows.created()) {
        w->makePeers();
        expectOnScreen(*w, dpi);
    }
    guides::TForm7& description = windows.reach<guides::TForm7>();
    RECT frame{};
    ASSERT_TRUE(GetWindowRect(handleOf(description), &frame));
    const RECT work = monitorOf(handleOf(description)).rcWork;
    const DpiScale scale(dpi);
    EXPECT_EQ(frame.left, std::min<LONG>(scale.toNative(500), work.right - (frame.right - frame.left)));
    EXPECT_EQ(frame.top, std::min<LONG>(scale.toNative(500), work.bottom - (frame.bottom - frame.top)));
}

// The extent of a caption in a font, as the system draws it on one line or wrapped at a width.
SIZE drawnSize(const ui::Control& control, HFONT font, int wrapWidth) {
    const platform::ScreenDc screen(GetDC(nullptr));
    ui::win32::SelectedObject selected(screen.get(), font);
    const std::wstring text = platform::toWide(control.text());
    RECT r{0, 0, wrapWidth, 0};
    DrawTextW(screen.get(), text.c_str(), static_cast<int>(text.size()), &r,
              DT_CALCRECT | DT_EXPANDTABS | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE));
    return {r.right - r.left, r.bottom - r.top};
}

int characterHeight(HFONT font) {
    LOGFONTW described{};
    GetObjectW(font, sizeof described, &described);
    return std::abs(described.lfHeight);
}

// A caption, what its control draws beside it (in the design's pixels) and the font it is drawn in: the
// native control's own, or for a label the one its holder paints it with.
struct Caption {
    const ui::Control& control;
    bool wraps;
    int besideText;
    HFONT font;
};

void collectCaptions(const ui::Control& parent, std::vector<Caption>& out) {
    for (const ui::Control* c : parent.children()) {
        // Not drawn (a box of no size holds a flag), or uncovered by its growing box on purpose.
        auto* label = dynamic_cast<const ui::Label*>(c);
        if (c->text().empty() || c->width() == 0 || c->height() == 0 || (label && label->revealsText())) {
        } else if (label && !label->autoSize()) {
            auto* peer = dynamic_cast<ui::win32::LabelPeer*>(c->peer());
            out.push_back({*c, label->wordWrap(), 0, peer ? peer->captionFont() : nullptr});
        } else if (auto* button = dynamic_cast<const ui::Button*>(c)) {
            out.push_back({*c, button->wordWrap(), ui::win32::buttonEdges,
                           reinterpret_cast<HFONT>(SendMessageW(handleOf(*c), WM_GETFONT, 0, 0))});
        } else if (auto* box = dynamic_cast<const ui::CheckBox*>(c)) {
            out.push_back({*c, box->wordWrap(), ui::win32::checkMarkAndGap,
                           reinterpret_cast<HFONT>(SendMessageW(handleOf(*c), WM_GETFONT, 0, 0))});
        }
        collectCaptions(*c, out);
    }
}

// The trees and tables of the windows and those they hold.
void collectLists(const ui::Control& parent, std::vector<const ui::TreeView*>& trees,
                  std::vector<const ui::ListView*>& tables) {
    for (const ui::Control* c : parent.children()) {
        if (auto* tree = dynamic_cast<const ui::TreeView*>(c))
            trees.push_back(tree);
        if (auto* table = dynamic_cast<const ui::ListView*>(c))
            tables.push_back(table);
        collectLists(*c, trees, tables);
    }
}

std::string nameOf(const ui::Control& control) {
    return control.window().name() + "." + control.name();
}

// Every topic of a tree as it opens (all collapsed) lies whole inside the tree's client area, in a font
// no smaller than 85 % of the design.
void expectTopicsFit(const ui::TreeView& tree, const DpiScale& scaled) {
    HWND hwnd = handleOf(tree);
    RECT client{};
    GetClientRect(hwnd, &client);
    int topics = 0;
    for (HTREEITEM item = TreeView_GetRoot(hwnd); item; item = TreeView_GetNextSibling(hwnd, item)) {
        RECT line{};
        ASSERT_TRUE(ui::win32::itemTextRect(hwnd, item, line)) << nameOf(tree) << " topic " << topics;
        EXPECT_GE(line.top, 0) << nameOf(tree) << " topic " << topics;
        EXPECT_LE(line.bottom, client.bottom) << nameOf(tree) << " topic " << topics;
        EXPECT_LE(line.right, client.right) << nameOf(tree) << " topic " << topics;
        ++topics;
    }
    EXPECT_GT(topics, 0) << nameOf(tree);
    const int height = characterHeight(reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
    const int designed = scaled.fontHeight(tree.font().pixelHeight);
    EXPECT_GE(height * 100, designed * 85) << nameOf(tree);
    EXPECT_LE(height, designed) << nameOf(tree);
    if (height < designed)
        std::printf("topics drawn at %d instead of %d px: %s\n", height, designed, nameOf(tree).c_str());
}

// Every cell's text lies whole inside the part of its cell the system draws text in, and every column
// inside the table.
void expectCellsFit(const ui::ListView& table) {
    HWND hwnd = handleOf(table);
    RECT client{};
    GetClientRect(hwnd, &client);
    int columnsWidth = 0;
    for (std::size_t c = 0; c < table.columns().size(); ++c)
        columnsWidth += ListView_GetColumnWidth(hwnd, static_cast<int>(c));
    EXPECT_LE(columnsWidth, client.right) << nameOf(table);
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < static_cast<int>(table.columns().size()); ++column) {
            const std::wstring text = platform::toWide(table.cell(row, column));
            RECT label{};
            ListView_GetSubItemRect(hwnd, row, column, LVIR_LABEL, &label);
            EXPECT_LE(ListView_GetStringWidth(hwnd, text.c_str()), label.right - label.left)
                << nameOf(table) << " \"" << table.cell(row, column) << "\"";
        }
}

// The longest texts a check writes: the memory of a full 32-bit count and the verdicts on nothing found.
void fillWithTheLongestCheck(compat::TForm9& check) {
    check.Value.setCell(static_cast<int>(compat::rowIndex(compat::CheckRow::memory)), compat::valueColumn,
                        compat::memoryText(0xFFFFFFFFu));
    for (const compat::Verdict& v : compat::judge({}))
        check.Value.setCell(static_cast<int>(compat::rowIndex(v.row)), compat::verdictColumn,
                            std::string(v.text));
}

class CaptionsFit : public ::testing::TestWithParam<int> {};

// Every caption of every window fits its box in the font it is drawn in, at most 15 % smaller than
// designed: under Wine's wider fonts some are drawn smaller, on Windows none needs to be. So do the topics
// of a tree as it opens and every cell of a table filled with the longest texts it is given.
TEST_P(CaptionsFit, InTheFontTheyAreDrawnInNeverBelow85PercentOfTheDesign) {
    testing::NativeWindowSetAt<testing::RealComputer> set(DpiPolicy::startingAt(GetParam()));
    const DpiScale scaled(GetParam());
    std::vector<Caption> captions;
    for (ui::Window* window : set.windows.created()) {
        window->makePeers();
        collectCaptions(*window, captions);
    }
    ASSERT_GT(captions.size(), 40u) << "the windows' captions were not found";
    int smaller = 0;
    for (const Caption& c : captions) {
        const ui::Rect& b = c.control.bounds();
        const std::string name =
            c.control.window().name() + "." + c.control.name() + " \"" + c.control.text() + "\"";
        ASSERT_NE(c.font, nullptr) << name;
        const int room = scaled.toNative(b.width) - scaled.toNative(c.besideText);
        const SIZE drawn = drawnSize(c.control, c.font, c.wraps ? room : 0);
        EXPECT_LE(drawn.cx, room) << name;
        // A single line is cut only at its end (its height has the font's leading); lines are cut below.
        if (c.wraps) {
            EXPECT_LE(drawn.cy, scaled.toNative(b.height)) << name;
        }
        const int designed = scaled.fontHeight(c.control.font().pixelHeight);
        const int height = characterHeight(c.font);
        EXPECT_GE(height * 100, designed * 85) << name;
        EXPECT_LE(height, designed) << name;
        if (height < designed) {
            ++smaller;
            std::printf("drawn at %d instead of %d px: %s\n", height, designed, name.c_str());
        }
    }
    std::printf("%d of %zu captions drawn smaller at %d dpi\n", smaller, captions.size(), GetParam());

    fillWithTheLongestCheck(set.windows.reach<compat::TForm9>());
    std::vector<const ui::TreeView*> trees;
    std::vector<const ui::ListView*> tables;
    for (const ui::Window* window : set.windows.created())
        collectLists(*window, trees, tables);
    ASSERT_FALSE(trees.empty()) << "the manual guide's tree was not found";
    ASSERT_FALSE(tables.empty()) << "the compatibility table was not found";
    for (const ui::TreeView* tree : trees)
        expectTopicsFit(*tree, scaled);
    for (const ui::ListView* table : tables) {
        expectCellsFit(*table);
        std::printf("%s %d px wide\n", nameOf(*table).c_str(), table->width());
    }
}

std::string dpiName(const ::testing::TestParamInfo<int>& param) {
    return std::to_string(param.param) + "dpi";
}

INSTANTIATE_TEST_SUITE_P(Settings, CaptionsFit, ::testing::Values(96, 120, 144), dpiName);

} // namespace
} // namespace velmora::app
