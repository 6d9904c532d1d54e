// Trees and clickable labels in the model: absolute indices over collapsed parents, what runs the change
// handler, and label clicks that only a label taking input answers.

#include "tests/support/model_fixture.h"
#include "ui/label.h"
#include "ui/tree_view.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::ui {
namespace {

struct TreeWindow : Window {
    explicit TreeWindow(Application& app)
        : Window(app, "Trees") {
        setVisible(true);
        // 0 A, 1 A.a, 2 A.a.x, 3 A.b, 4 B, 5 (empty), 6 C
        for (const auto& [caption, level] : std::vector<std::pair<const char*, int>>{
                 {"A", 0}, {"A.a", 1}, {"A.a.x", 2}, {"A.b", 1}, {"B", 0}, {"", 1}, {"C", 0}})
            Tree.addItem(caption, level);
        Tree.onChange = [this] { changes.push_back(Tree.selected()); };
    }
    TreeView Tree{*this, "Tree"};
    Label Note{*this, "Note"};
    std::vector<int> changes;
};

struct TreeAndLabel : testing::ModelFixture, ::testing::Test {
    TreeWindow window{app};
};

TEST_F(TreeAndLabel, ParentsFollowFromTheDepthFirstOrderAndALevelMayNotSkipOne) {
    const int parents[] = {-1, 0, 1, 0, -1, 4, -1};
    for (int i = 0; i < window.Tree.count(); ++i)
        EXPECT_EQ(window.Tree.parentOf(i), parents[i]) << "item " << i;
    EXPECT_EQ(window.Tree.items()[5].caption, "");
    EXPECT_THROW(window.Tree.addItem("zu tief", 2), std::invalid_argument) << "C has no child to hang it on";
    EXPECT_THROW(window.Tree.addItem("negativ", -1), std::invalid_argument);
    EXPECT_EQ(window.Tree.count(), 7);
}

TEST_F(TreeAndLabel, OnlyThePlayersChoiceOfAnotherItemRunsTheChangeHandler) {
    window.Tree.setSelected(3);
    EXPECT_TRUE(window.changes.empty()) << "a selection by code runs no handler";
    window.Tree.selectedByPlayer(3);
    EXPECT_TRUE(window.changes.empty()) << "the item was already selected";
    window.Tree.selectedByPlayer(5);
    window.Tree.selectedByPlayer(9);
    EXPECT_EQ(window.changes, (std::vector<int>{5})) << "no item 9";
    window.Tree.setEnabled(false);
    window.Tree.selectedByPlayer(0);
    EXPECT_EQ(window.Tree.selected(), 5) << "a disabled tree takes no choice";
}

TEST_F(TreeAndLabel, ExpandingAndCollapsingKeepTheIndicesAndCollapsingSelectsAroundTheSelection) {
    struct Case {
        int selected;
        int collapsed;
        int selectedAfter;
        std::vector<int> changes;
    };
    const Case cases[] = {
        {2, 0, 0, {2, 0}}, // the grandchild's topic takes the selection
        {2, 1, 1, {2, 1}}, // so does its own parent
        {3, 1, 3, {3}},    // a sibling's collapse leaves it
        {4, 4, 4, {4}},    // the selected item itself
        {-1, 0, -1, {}},   // nothing selected
        {6, 0, 6, {6}},    // another topic
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("selected " + std::to_string(c.selected) + ", collapsed " + std::to_string(c.collapsed));
        TreeWindow w{app};
        w.Tree.expandedByPlayer(0, true);
        w.Tree.expandedByPlayer(1, true);
        if (c.selected >= 0)
            w.Tree.selectedByPlayer(c.selected);
        w.Tree.expandedByPlayer(c.collapsed, false);
        EXPECT_FALSE(w.Tree.items()[static_cast<std::size_t>(c.collapsed)].expanded);
        EXPECT_EQ(w.Tree.selected(), c.selectedAfter);
        EXPECT_EQ(w.changes, c.changes);
        EXPECT_EQ(w.Tree.items()[2].caption, "A.a.x") << "indices do not depend on expansion";
    }
}

TEST_F(TreeAndLabel, ALabelClickRunsItsHandlerOnlyWhileTheLabelTakesInput) {
    int clicks = 0;
    window.Note.onClick = [&] { ++clicks; };
    window.Note.click();
    EXPECT_EQ(clicks, 1);
    window.Note.setEnabled(false);
    window.Note.click();
    window.Note.setEnabled(true);
    window.Note.setVisible(false);
    window.Note.click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(TreeAndLabel, AFontColourKeepsTheFaceSizeAndStyle) {
    window.Note.setFont({.face = "Comic Sans MS", .pixelHeight = 15, .bold = true});
    window.Note.setFontColor(Color::rgb(0, 255, 0));
    EXPECT_EQ(
        window.Note.font(),
        (Font{.face = "Comic Sans MS", .pixelHeight = 15, .bold = true, .color = Color::rgb(0, 255, 0)}));
    EXPECT_EQ(window.font().color, colors::windowText) << "the window's font is not touched";
}

} // namespace
} // namespace velmora::ui
