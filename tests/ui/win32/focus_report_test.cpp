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

namespace velmora::ui {
namespace {

using testing::handleOf;

struct FocusWindow : Window {
    explicit FocusWindow(Application& app)
        : Window(app, "Focus") {
        setCaption("Fokus");
        setBorderStyle(BorderStyle::Single);
        setPlacement(Placement::Designed);
        setBounds({40, 30, 0, 0});
        setClientSize({520, 260});
        Go.setBounds({10, 220, 75, 25});
        Go.setCaption("Hilfe");
        Go.onClick = [this] { ++presses; };
        Pages.setBounds({10, 10, 160, 100});
        Table.setBounds({180, 10, 160, 100});
        List.setBounds({350, 10, 160, 100});
        List.addItem("Eins");
        Text.setBounds({10, 120, 160, 90});
        Field.setBounds({180, 120, 160, 21});
        Box.setBounds({350, 120, 160, 21});
        Box.setCaption("Kasten");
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
