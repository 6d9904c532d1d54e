// Every control that can take the focus tells the model when a click gives it the focus, so that Enter
// no longer presses the button that had it before.

#include "tests/support/native_loop.h"
#include "tests/support/real_click.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/edit.h"
#include "ui/list_box.h"
#include "ui/list_view.h"
#include "ui/memo.h"
#include "ui/page_control.h"

#include <gtest/gtest.h>

#include <utility>

namespace velmora::ui {
namespace {

using testing::handleOf;

// A button that had the focus and, beside it, one control of each kind that can take it.
struct FocusWindow : Window {
    explicit FocusWindow(Application& app)
        : Window(app, "Focus") {
        setClientSize({520, 260});
        const std::pair<Control*, Rect> places[] = {
            {&Go, {10, 220, 75, 25}},     {&Pages, {10, 10, 160, 100}}, {&Table, {180, 10, 160, 100}},
            {&List, {350, 10, 160, 100}}, {&Text, {10, 120, 160, 90}},  {&Field, {180, 120, 160, 21}},
            {&Box, {350, 120, 160, 21}},
        };
        for (const auto& [control, place] : places)
            control->setBounds(place);
        Go.onClick = [this] { ++presses; };
        List.addItem("Eins");
    }
    Button Go{*this, "Go"};
    PageControl Pages{*this, "Pages"};
    TabSheet First{Pages, "First", "Erste"};
    TabSheet Second{Pages, "Second", "Zweite"};
    ListView Table{*this, "Table"};
    ListBox List{*this, "List"};
    Memo Text{*this, "Text"};
    Edit Field{*this, "Field"};
    CheckBox Box{*this, "Box"};
    int presses = 0;
};

struct FocusReports : testing::NativeFixture, ::testing::Test {
    FocusReports() {
        window.create();
        window.show();
        SetForegroundWindow(handleOf(window));
        runFor(200);
    }
    FocusWindow window{app};
};

TEST_F(FocusReports, AClickIntoAControlMovesTheModelsFocusAndEnterLeavesTheButtonAlone) {
    for (Control* target : std::initializer_list<Control*>{&window.Pages, &window.Table, &window.List,
                                                           &window.Text, &window.Field, &window.Box}) {
        SCOPED_TRACE(target->name());
        ASSERT_TRUE(window.setFocus(window.Go));
        runFor(100);
        ASSERT_EQ(window.focusedControl(), &window.Go);
        // The first tab of the page control, the middle of every other control.
        RECT r{};
        GetWindowRect(handleOf(*target), &r);
        testing::clickOnScreen(target == &window.Pages ? POINT{r.left + 12, r.top + 8}
                                                       : testing::middleOnScreen(handleOf(*target)));
        runFor(300);
        EXPECT_EQ(GetFocus(), handleOf(*target)) << "the system gave it the focus";
        EXPECT_EQ(window.focusedControl(), target);
        const int before = window.presses;
        window.key(Key::Enter);
        EXPECT_EQ(window.presses, before) << "Enter pressed the button that had lost the focus";
    }
}

} // namespace
} // namespace velmora::ui
