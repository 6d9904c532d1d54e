// The native progress bar, number field, self-sizing label and anchored button follow the model, and the
// player's typing in the number field comes back to it clamped.

#include "tests/support/native_window_fixture.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/progress_bar.h"
#include "ui/spin_edit.h"
#include "ui/win32/window_text.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <vector>

namespace velmora::ui {
namespace {

using testing::handleOf;

struct ValueWindow : Window {
    explicit ValueWindow(Application& app)
        : Window(app, "Values") {
        setBorderStyle(BorderStyle::None);
        setPlacement(Placement::Designed);
        setBounds({10, 10, 400, 300});
        Bar.setBounds({8, 8, 200, 17});
        Spin.setBounds({8, 40, 80, 21});
        Title.setBounds({8, 80, 2, 2});
        Title.setFont({.face = "Tahoma", .pixelHeight = 21, .bold = true});
        Title.setCaption("Multimedia:");
        Title.setAutoSize(true);
        Corner.setBounds({300, 250, 90, 40});
        Corner.setAnchors({.left = false, .top = false, .right = true, .bottom = true});
    }
    ProgressBar Bar{*this, "Bar"};
    SpinEdit Spin{*this, "Spin", 100, 9, 1000};
    Label Title{*this, "Title"};
    Button Corner{*this, "Corner"};
};

struct ValuePeers : testing::NativeWindowFixture<ValueWindow> {};

TEST_F(ValuePeers, TheBarShowsRangeAndPositionAndKeepsThemWhenItTurnsSmooth) {
    HWND bar = handleOf(window.Bar);
    window.Bar.setRange(0, 100);
    window.Bar.setPosition(113); // beyond the end shows a full bar
    EXPECT_EQ(window.Bar.position(), 100);
    EXPECT_EQ(SendMessageW(bar, PBM_GETPOS, 0, 0), 100);
    // (The red error state is not read back: Wine's bar does not keep it.)
    window.Bar.setPosition(1);
    window.Bar.setSmooth(true);
    HWND smooth = handleOf(window.Bar);
    EXPECT_TRUE(GetWindowLongPtrW(smooth, GWL_STYLE) & PBS_SMOOTH) << "smoothness is taken at creation";
    EXPECT_FALSE(IsWindow(bar)) << "the old bar is gone";
    EXPECT_EQ(SendMessageW(smooth, PBM_GETPOS, 0, 0), 1);
    EXPECT_EQ(SendMessageW(smooth, PBM_GETRANGE, FALSE, 0), 100);
}

TEST_F(ValuePeers, TheNumberFieldShowsTheModelAndTypingComesBackClamped) {
    std::vector<int> changes;
    window.Spin.onChange = [&] { changes.push_back(window.Spin.value()); };
    HWND field = handleOf(window.Spin);
    EXPECT_EQ(win32::windowText(field), "100");
    window.Spin.setValue(3);
    EXPECT_EQ(window.Spin.value(), 9) << "below the lowest value stores the lowest";
    EXPECT_EQ(win32::windowText(field), "9");
    SendMessageW(field, EM_SETSEL, 0, -1);
    SendMessageW(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"5000"));
    EXPECT_EQ(window.Spin.value(), 1000);
    EXPECT_EQ(changes, (std::vector<int>{9, 1000}));
}

TEST_F(ValuePeers, ASelfSizingLabelTakesTheSizeOfItsText) {
    const Size first{window.Title.width(), window.Title.height()};
    EXPECT_GT(first.width, 60) << "measured for its text, not the designed 2 pixels";
    EXPECT_GE(first.height, 21);
    window.Title.setCaption("Das Wichtigste:");
    EXPECT_GT(window.Title.width(), first.width) << "a longer text is measured again";
}

TEST_F(ValuePeers, AnAnchoredButtonKeepsItsDistanceToTheRightAndBottomEdges) {
    window.setBounds({10, 10, 600, 500});
    EXPECT_EQ(window.Corner.bounds(), (Rect{500, 450, 90, 40}));
    RECT r{};
    GetWindowRect(handleOf(window.Corner), &r);
    MapWindowPoints(HWND_DESKTOP, handleOf(window), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, 500);
    EXPECT_EQ(r.top, 450);
}

} // namespace
} // namespace velmora::ui
