// The manual guide: the instructions chosen by a topic's absolute index, the typed text, the label
// colours, and both ways back to the launcher.

#include "guides/form2.h"
#include "tests/guides/guide_fixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace velmora::guides {
namespace {

using Lines = std::vector<std::string>;

// The base fixture has already started the whole window set up when this constructor body runs, so
// the guide can be shown here and the tests begin with it open and untouched. A test that needs a
// clean window more than once builds its own GuideWindows instead.
struct GuideTest : testing::GuideFixture {
    GuideTest() { guide().show(); }
    TForm2& guide() { return windows.reach<guides::TForm2>(); }
    // The lines of a topic by its absolute index.
    static const Lines& of(int index) { return guideInstructions()[static_cast<std::size_t>(index)]; }
};

TEST_F(GuideTest, IsLaidOutAsDesigned) {
    // A row's position is the item's absolute index, counted over topics and sub-items alike, and
    // the number is its level: 0 for a topic, 1 for an item under it. "Mit Spark" is therefore
    // index 9, the second child of topic 7. The other tests select by these indices, so inserting
    // a row would shift all the later ones.
    const std::pair<const char*, int> tree[] = {
        {"Vorbereitung", 0},
        {"Wichtiger Hinweis!", 1},
        {"Notwendige Programme", 1},
        {"Maps Einbauen", 0},
        {"Kopieren und Einsetzen", 1},
        {"Scripte Einsetzen", 0},
        {"Einsetzen", 1},
        {"Modele Einsetzen", 0},
        {"Mit dem IMG-Tool 2.0", 1},
        {"Mit Spark", 1},
        {"Andere dateien...", 0},
        {"Handling.cfg", 1},
        {"", 1},
        {"Fertistellung", 0},
    };
    // A fatal check, because the loop below reads items by index and would run past the end of a
    // shorter list.
    ASSERT_EQ(guide().TreeView1.count(), 14);
    for (int i = 0; i < 14; ++i) {
        const auto& item = guide().TreeView1.items()[static_cast<std::size_t>(i)];
        EXPECT_EQ(item.caption, tree[i].first) << "item " << i;
        EXPECT_EQ(item.level, tree[i].second) << "item " << i;
        EXPECT_FALSE(item.expanded) << "item " << i;
    }
    // -1 stands for no selection, which is why the text box is still empty.
    EXPECT_EQ(guide().TreeView1.selected(), -1);
    EXPECT_EQ(guide().TreeView1.font(), (ui::Font{.face = "Tahoma", .pixelHeight = 19, .bold = true}));
    EXPECT_EQ(guide().TreeView1.indent(), 19);
    EXPECT_TRUE(guide().RichEdit1.lines().empty());
    EXPECT_EQ(guide().RichEdit1.scrollBars(), ui::ScrollBars::Vertical);
    EXPECT_FALSE(guide().RichEdit1.readOnly());
    EXPECT_EQ(guide().CheckListBox1.items(), (Lines{"Vorbereitung", "Maps eingefügt", "Scripte Eingesetzt",
                                                    "Modele Ersetzt", "Fertigstellung"}));
    EXPECT_EQ(guide().CheckListBox1.itemHeight(), 13);
    EXPECT_EQ(
        guide().Label1.font(),
        (ui::Font{.face = "Verdana", .pixelHeight = 29, .bold = true, .color = ui::Color::rgb(0, 128, 0)}));
    for (const ui::Label* l : {&guide().Label2, &guide().Label3, &guide().Label4})
        EXPECT_EQ(l->font(),
                  (ui::Font{.face = "Comic Sans MS", .pixelHeight = 15, .color = ui::colors::black}))
            << l->name();
    EXPECT_EQ(guide().Button1.caption(), "Schließen");
    EXPECT_EQ(guide().clientSize(), (ui::Size{594, 537}));
}

TEST_F(GuideTest, InstructionsHaveTheGivenLinesAndTheOddSpellingsAsTheyStand) {
    // The tree has 14 items but there are 13 instruction entries, so the last item, index 13, has
    // no entry to look up. The check is fatal because the loop below indexes the entries up to 12.
    ASSERT_EQ(guideInstructions().size(), 13u) << "index 13 has none";
    // Number of lines by absolute index: index 2 has five lines, index 6 has three, so of(6)[2]
    // below is the last line of its item.
    const std::size_t counts[] = {1, 2, 5, 1, 3, 1, 3, 1, 3, 2, 1, 1, 1};
    for (std::size_t i = 0; i < 13; ++i)
        EXPECT_EQ(guideInstructions()[i].size(), counts[i]) << "index " << i;
    // Adjacent literals join without a separator, so the space at the end of the first piece
    // belongs to the expected text.
    EXPECT_EQ(of(6)[2],
              "dann noch die dateien aus dem ordner Files\\cleo\\text in den ordner dein san andreas "
              "ordner/cleo/text und die gxthook.cleo aus Files/cleo ind dein san andreas ordner/cleo");
    EXPECT_EQ(of(4)[1],
              "Einfach die dateien aus Dem ordner Files/maps in \"San Andreas/data/maps\" packen, das "
              "wars dann auch schon...");
    EXPECT_EQ(of(12)[0], "Diese Datei Auch, also packst du sie einfach in den ordner \"san andreas/data\"!");
}

// The cases show that an item without lines leaves the box alone instead of emptying it. For "9 13
// 2" the box takes the lines of 9, keeps them through 13 and ends with those of 2.
TEST_F(GuideTest, TheBoxShowsTheLinesOfTheLastSelectedItemThatHasAny) {
    struct Case {
        const char* steps; // item indices the player selects, in turn
        int shownIndex;    // whose lines the box shows; -1: still empty
    };
    const Case cases[] = {
        {"0", 0},      {"3", 3},   {"5", 5}, {"7", 7}, {"10", 10}, // topics: their own lines only
        {"1", 1},      {"2", 2},   {"4", 4}, {"8", 8}, {"9", 9},
        {"11", 11},    {"12", 12}, // the item without a caption
        {"13", -1},                // "Fertistellung" on an empty box
        {"6 13", 6},               // ... right after "Einsetzen"
        {"9 13 2", 2}, {"2 0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("selections: ") + c.steps);
        // A new window set for each case, apart from the fixture's own. With a shared guide the
        // text of an earlier case would still be in the box, and the case "13" could not start
        // from an empty one.
        testing::GuideWindows f;
        TForm2& g = f.windows.reach<guides::TForm2>();
        g.show();
        std::istringstream in(c.steps);
        // Extraction fails at the end of the string and ends the loop, so "6 13" makes two
        // selections in that order.
        for (int index; in >> index;)
            g.TreeView1.selectedByPlayer(index);
        // The conditional evaluates just the chosen branch, so of() is not called with -1, which
        // its cast would turn into a huge index.
        EXPECT_EQ(g.RichEdit1.lines(), c.shownIndex < 0 ? Lines{} : of(c.shownIndex));
    }
}

TEST_F(GuideTest, TypedTextStaysUntilAnItemWithLinesIsSelected) {
    guide().TreeView1.selectedByPlayer(6);
    // The edit arrives as one string with a CR LF pair and is read back as two lines.
    guide().RichEdit1.textEditedByPeer("Meine Notiz\r\nzweite Zeile");
    // Item 13 has no lines of its own, so this selection must not touch the note, whereas the
    // selection of item 9 further down replaces it.
    guide().TreeView1.selectedByPlayer(13);
    EXPECT_EQ(guide().RichEdit1.lines(), (Lines{"Meine Notiz", "zweite Zeile"}));
    guide().TreeView1.selectedByPlayer(9);
    EXPECT_EQ(guide().RichEdit1.lines(), of(9));
}

TEST_F(GuideTest, CollapsingOrExpandingKeepsTheAbsoluteIndices) {
    // Item 9 is a child of topic 7, so the topic is opened before the player selects it.
    guide().TreeView1.expandedByPlayer(7, true);
    guide().TreeView1.selectedByPlayer(9);
    EXPECT_EQ(guide().RichEdit1.lines(), of(9));
    // Topic 0 holds items 1 and 2, not the selected item 9, so opening and closing it must leave
    // both the selection and the text as they are.
    guide().TreeView1.expandedByPlayer(0, true);
    guide().TreeView1.expandedByPlayer(0, false);
    // Items inside a collapsed topic still count: with topic 0 closed, "Mit Spark" stays at index
    // 9 and does not move up by two.
    EXPECT_EQ(guide().TreeView1.items()[9].caption, "Mit Spark");
    EXPECT_EQ(guide().RichEdit1.lines(), of(9)) << "collapsing another topic changes nothing";
    // This time the collapsed topic contains the selection. The selection moves to topic 7, and
    // the box follows it just as it follows a selection by the player.
    guide().TreeView1.expandedByPlayer(7, false);
    EXPECT_EQ(guide().TreeView1.selected(), 7) << "as the native tree moves the selection out of a collapse";
    EXPECT_EQ(guide().RichEdit1.lines(), of(7));
}

TEST_F(GuideTest, EachLabelTakesItsOwnColourOnItsFirstClickForGood) {
    struct Case {
        ui::Label& label;
        ui::Color colour;
    };
    const Case cases[] = {
        {guide().Label2, ui::Color::rgb(0, 255, 0)},
        {guide().Label3, ui::Color::rgb(255, 0, 255)},
        {guide().Label4, ui::Color::rgb(255, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.name());
        c.label.click();
        EXPECT_EQ(c.label.font().color, c.colour);
        EXPECT_EQ(c.label.font().face, "Comic Sans MS");
        // The second click proves that the colour is set and not toggled back.
        c.label.click();
        EXPECT_EQ(c.label.font().color, c.colour);
    }
    EXPECT_EQ(guide().Label1.font().color, ui::Color::rgb(0, 128, 0)) << "the heading has no click";
}

TEST_F(GuideTest, SchliessenAndTheCloseBoxBothHandBackToTheLauncherAndKeepTheGuidesState) {
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "Schließen" : "close box");
        // The recording launcher counts how often it was brought back and the check accepts any
        // count but zero, so a set shared by both rounds would let the second pass on the first
        // round's count.
        testing::GuideWindows f;
        TForm2& g = f.windows.reach<guides::TForm2>();
        g.show();
        // Leaves a trace in three controls, a selection with its text, a tick and a label colour,
        // to be looked for after the window has been closed and shown again.
        g.TreeView1.selectedByPlayer(4);
        g.CheckListBox1.toggleByPlayer(1);
        g.Label3.click();
        if (byButton)
            g.Button1.click();
        else
            g.closeBox();
        EXPECT_FALSE(g.visible());
        EXPECT_TRUE(testing::backAtTheLauncher(f.others.launcher));
        // Closing hides the window without ending the program, so the reference g stays usable for
        // the second showing.
        EXPECT_FALSE(f.windows.application().terminated());

        g.show();
        EXPECT_EQ(g.TreeView1.selected(), 4);
        EXPECT_EQ(g.RichEdit1.lines(), of(4));
        EXPECT_TRUE(g.CheckListBox1.checked(1));
        EXPECT_EQ(g.Label3.font().color, ui::Color::rgb(255, 0, 255));
    }
}

} // namespace
} // namespace velmora::guides
