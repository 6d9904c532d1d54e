// The script explanations: five pages in their tab order, the last one first, greyed memos with their
// texts line by line, and the return to the launcher.

#include "guides/form5.h"
#include "tests/guides/guide_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::guides {
namespace {

using Lines = std::vector<std::string>;

// Every test starts with the window already shown once, so the show() calls inside the tests are
// repeated showings.
struct ScriptsTest : testing::GuideFixture {
    ScriptsTest() { scripts().show(); }
    TForm5& scripts() { return windows.reach<guides::TForm5>(); }
};

TEST_F(ScriptsTest, PagesInTabOrderEachWithItsGreyedMemo) {
    struct Page {
        const char* caption;
        ui::Memo& memo;
        ui::Size size;
        ui::ScrollBars bars;
        Lines lines;
    };
    // The rows follow the tab order, which is not the order of the memo numbers: the second tab
    // holds Memo3, the third Memo4 and the fourth Memo2. Pairing them by number would compare the
    // wrong texts.
    const Page pages[] = {
        {"Navi.cs",
         scripts().Memo1,
         {270, 89},
         ui::ScrollBars::None,
         {"Dieser Cleo-script bewirkt, das ", "wenn du strg(ctrl) und N drückst, ",
          "ein soldat in einem auto vorfährt, ", "du einsteigen kannst, und er dich ", "zum",
          "NASA center Fährt..."}},
        {"Teleport.cs",
         scripts().Memo3,
         {271, 81},
         ui::ScrollBars::Vertical,
         {"Es ist Warscheinlich der wichtigste Script von ", "Allen, Er bewirkt, das man Den innenraum Des ",
          "Space Centers Betreten kann, Und auch wieder ", "raus kommt."}},
        {"Rauch.cs",
         scripts().Memo4,
         {271, 81},
         ui::ScrollBars::Vertical,
         {"Dieser script macht rauch hinter das spaceshuttle ", "bzw. unter die rakete."}},
        {"save.cs",
         scripts().Memo2,
         {271, 81},
         ui::ScrollBars::Vertical,
         {"Ein Einfacher Speicherscript.", "", "Die speicherdiskette dazu Befindet sich in der ",
          "Lobby im Erdgeschoss Des ", "Nasa Centers"}},
        {"vending.cs",
         scripts().Memo5,
         {271, 81},
         ui::ScrollBars::Vertical,
         {"Dieser Script setzt einen Angestellten in die ", "Cafeteria des Nasa Centers.", "",
          "Wenn du in seinen roten kreis gehst, isst du ", "etwas."}},
    };
    const auto& sheets = scripts().PageControl1.pages();
    // Fatal, since the loop indexes both the sheets and the five rows above.
    ASSERT_EQ(sheets.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const Page& p = pages[i];
        SCOPED_TRACE(p.caption);
        EXPECT_EQ(sheets[i]->text(), p.caption);
        // Ties the memo to its own sheet, so a memo placed on the wrong page fails even if its
        // text is right.
        EXPECT_EQ(p.memo.parent(), sheets[i]);
        // The rows hold just a size because the five memos share the position 3, 16. For "Navi.cs"
        // the expected rectangle is 3, 16, 270, 89.
        EXPECT_EQ(p.memo.bounds(), (ui::Rect{3, 16, p.size.width, p.size.height}));
        EXPECT_EQ(p.memo.scrollBars(), p.bars);
        // Compared line by line and exactly, so the trailing spaces and the empty lines in the
        // rows above count.
        EXPECT_EQ(p.memo.lines(), p.lines);
        EXPECT_FALSE(p.memo.enabled());
        EXPECT_FALSE(scripts().setFocus(p.memo)) << "a greyed memo takes no focus";
    }
    EXPECT_EQ(scripts().PageControl1.bounds(), (ui::Rect{0, 0, 285, 272}));
}

TEST_F(ScriptsTest, OpensOnTheLastPageAndKeepsThePlayersChoice) {
    EXPECT_EQ(scripts().PageControl1.activePage(), &scripts().TabSheet5);
    // A sheet's visibility follows the active page, so the first sheet must be hidden while the
    // fifth is open.
    EXPECT_TRUE(scripts().TabSheet5.visible());
    EXPECT_FALSE(scripts().TabSheet1.visible());
    // The index counts from zero, so 1 picks TabSheet2. Closing and showing again must neither
    // return to the last page nor lose this choice.
    scripts().PageControl1.selectedByPlayer(1);
    scripts().closeBox();
    scripts().show();
    EXPECT_EQ(scripts().PageControl1.activePage(), &scripts().TabSheet2);
}

TEST_F(ScriptsTest, TheKeyboardFocusGoesOnlyToTheTabs) {
    // One press could land on the tabs merely as the first stop. Repeating it shows that the focus
    // has nowhere else to go, the memos being disabled.
    for (int i = 0; i < 3; ++i) {
        scripts().key(ui::Key::Tab);
        EXPECT_EQ(scripts().focusedControl(), &scripts().PageControl1);
    }
}

TEST_F(ScriptsTest, ClosingHandsBackToTheLauncher) {
    scripts().closeBox();
    EXPECT_FALSE(scripts().visible());
    EXPECT_TRUE(testing::backAtTheLauncher(others.launcher));
}

} // namespace
} // namespace velmora::guides
