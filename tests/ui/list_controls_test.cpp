// Lists, check lists, pages and one-line fields in the model: what code may set silently, and what only
// the player's input runs handlers for.

#include "tests/support/model_fixture.h"
#include "ui/check_list_box.h"
#include "ui/edit.h"
#include "ui/list_box.h"
#include "ui/page_control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::ui {
namespace {

// The members are built in declaration order and each is handed its holder, so Pages must stand
// before First and Second. The order of the two sheets is also their page index: First is 0,
// Second is 1.
struct ListWindow : Window {
    explicit ListWindow(Application& app)
        : Window(app, "Lists") {
        setVisible(true);
    }
    ListBox List{*this, "List"};
    CheckListBox Checks{*this, "Checks"};
    PageControl Pages{*this, "Pages"};
    TabSheet First{Pages, "First", "Eins"};
    TabSheet Second{Pages, "Second", "Zwei"};
    Edit Field{*this, "Field"};
};

struct ListControls : testing::ModelFixture, ::testing::Test {
    // The window takes the fixture's app; as a base, the fixture is built before this member and
    // destroyed after it.
    ListWindow window{app};
};

// Line by line or all at once (the system's list then filled once), the same order.
TEST(ListOrder, ASortedListKeepsTheCaseInsensitiveOrderAndEqualLinesInArrivalOrder) {
    const std::vector<std::string> arriving{"C:\\b\\Zeta.dff", "C:\\b\\alpha.txd", "C:\\B\\ALPHA.TXD",
                                            "C:\\b\\Beta.dff"};
    // Each round builds its own model and window, so the second way of adding starts from empty
    // lists and not from the first round's lines.
    for (const bool atOnce : {false, true}) {
        SCOPED_TRACE(atOnce ? "all at once" : "line by line");
        testing::ModelFixture model;
        ListWindow window{model.app};
        window.List.setSorted(true);
        // One line is already there and selected before the rest arrive, so both ways have to
        // merge into a filled list instead of only sorting a new one.
        window.List.addItem("C:\\a\\first.dff");
        window.List.setItemIndex(0);
        if (atOnce)
            window.List.addItems(arriving);
        else
            for (const std::string& item : arriving)
                window.List.addItem(item);
        // Ignoring case, the two alpha lines are equal, so the one that arrived first stays first.
        // A comparison by bytes would put "C:\\B\\ALPHA.TXD" ahead of "C:\\b\\alpha.txd", since
        // 'B' is less than 'b'.
        EXPECT_EQ(window.List.items(),
                  (std::vector<std::string>{"C:\\a\\first.dff", "C:\\b\\alpha.txd", "C:\\B\\ALPHA.TXD",
                                            "C:\\b\\Beta.dff", "C:\\b\\Zeta.dff"}));
        window.Checks.addItem("eins");
        window.Checks.setChecked(0, true);
        if (atOnce)
            window.Checks.addItems({"drei", "zwei"});
        else
            for (const char* item : {"drei", "zwei"})
                window.Checks.addItem(item);
        EXPECT_EQ(window.Checks.items(), (std::vector<std::string>{"eins", "drei", "zwei"}));
        EXPECT_TRUE(window.Checks.checked(0));
        EXPECT_FALSE(window.Checks.checked(2)) << "a new line comes unchecked";
    }
}

TEST_F(ListControls, AnUnsortedListKeepsArrivalOrderAndTheSelectionFollowsInsertions) {
    window.List.addItem("b");
    window.List.addItem("a");
    window.List.setItemIndex(1);
    // Turning sorting on leaves the lines already there as they are: "b" stays before "a". Only
    // the insertion of "0" looks for a place, finds it at the front, and so shifts the selected
    // "a" from 1 to 2.
    window.List.setSorted(true);
    window.List.addItem("0");
    EXPECT_EQ(window.List.items(), (std::vector<std::string>{"0", "b", "a"}));
    EXPECT_EQ(window.List.itemIndex(), 2) << "the selected line is still \"a\"";
    // With three lines the valid indexes are 0 to 2, so 7 clears the selection instead of keeping
    // the old one or moving to the last line.
    window.List.setItemIndex(7);
    EXPECT_EQ(window.List.itemIndex(), -1) << "an index past the end selects nothing";
    window.List.clear();
    EXPECT_EQ(window.List.count(), 0);
}

TEST_F(ListControls, OnlyThePlayersInputRunsTheListHandlers) {
    int clicks = 0;
    int doubleClicks = 0;
    window.List.onClick = [&] { ++clicks; };
    window.List.onDoubleClick = [&] { ++doubleClicks; };
    window.List.addItem("eins");
    window.List.addItem("zwei");
    window.List.setItemIndex(1);
    EXPECT_EQ(clicks, 0);
    // This is the entry for the player's input: it moves the selection like setItemIndex and also
    // runs onClick, which is why the count is 1 although two selections were made.
    window.List.selectedByPlayer(0);
    window.List.doubleClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(window.List.itemIndex(), 0);
    window.List.setEnabled(false);
    window.List.doubleClick();
    EXPECT_EQ(doubleClicks, 1) << "a disabled list takes no double-click";
}

TEST_F(ListControls, CheckMarksSetByCodeRunNoHandlerAndStayWithTheirLines) {
    int toggles = 0;
    window.Checks.onClickCheck = [&] { ++toggles; };
    // Sorting is set while the list is empty, so each line is put in its place as it arrives.
    window.Checks.setSorted(true);
    window.Checks.addItem("b");
    window.Checks.setChecked(0, true);
    window.Checks.addItem("a"); // sorts before the checked line
    EXPECT_FALSE(window.Checks.checked(0));
    EXPECT_TRUE(window.Checks.checked(1)) << "the mark moved with \"b\"";
    EXPECT_EQ(toggles, 0);
    window.Checks.toggleByPlayer(0);
    EXPECT_TRUE(window.Checks.checked(0));
    EXPECT_EQ(toggles, 1);
    window.Checks.toggleByPlayer(5);
    EXPECT_EQ(toggles, 1) << "no line there";
    // Reading and writing treat a missing line alike: the write is ignored, and the read says
    // unchecked instead of failing.
    window.Checks.setChecked(-1, true);
    EXPECT_FALSE(window.Checks.checked(-1));
}

// Replacing the lines of a checked list leaves no selection and no mark of the old lines behind, and a
// sorted list sorts the new ones.
TEST_F(ListControls, ReplacedLinesComeSortedUncheckedAndUnselected) {
    window.Checks.setSorted(true);
    window.Checks.addItems({"b", "a"});
    window.Checks.setChecked(0, true);
    window.Checks.setItemIndex(1);
    window.Checks.setItems({"z", "y", "x"});
    EXPECT_EQ(window.Checks.items(), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(window.Checks.itemIndex(), -1);
    for (int line = 0; line < 3; ++line)
        EXPECT_FALSE(window.Checks.checked(line)) << line;
}

TEST_F(ListControls, PagesShowOneSheetAndKeepThePlayersChoice) {
    EXPECT_EQ(window.Pages.activePage(), &window.First) << "the first page is shown first";
    EXPECT_TRUE(window.First.visible());
    EXPECT_FALSE(window.Second.visible());
    int changes = 0;
    window.Pages.onChange = [&] { ++changes; };
    window.Pages.selectedByPlayer(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(window.Pages.activePageIndex(), 1);
    EXPECT_FALSE(window.First.visible());
    EXPECT_TRUE(window.Second.visible());
    // Unlike a list, which drops its selection for an index past the end, the pages keep the
    // current one, so one sheet is still shown.
    window.Pages.setActivePage(9);
    EXPECT_EQ(window.Pages.activePageIndex(), 1) << "no such page: the choice stays";
    // The measured area goes to every sheet, the hidden First included, so a sheet already has its
    // place when it is next shown.
    window.Pages.pageAreaMeasured({2, 24, 300, 200});
    EXPECT_EQ(window.First.bounds(), (Rect{2, 24, 300, 200}));
    EXPECT_EQ(window.Second.bounds(), (Rect{2, 24, 300, 200}));
}

TEST_F(ListControls, TypingRunsTheChangeHandlerButCodeDoesNot) {
    std::vector<std::string> seen;
    // The handler reads the field itself, so the expected "D:\\" also proves that the new text is
    // stored before the handler runs.
    window.Field.onChange = [&] { seen.push_back(window.Field.text()); };
    window.Field.setText("C:\\Spiele\\");
    EXPECT_TRUE(seen.empty());
    window.Field.textEditedByPlayer("D:\\");
    EXPECT_EQ(seen, (std::vector<std::string>{"D:\\"}));
    EXPECT_EQ(window.Field.text(), "D:\\");
}

} // namespace
} // namespace velmora::ui
