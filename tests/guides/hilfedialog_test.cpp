// The help dialog: the question flow, the six answers, the window growing to show them, and the one
// line whose double-click opens a page.

#include "guides/hilfedialog.h"
#include "tests/guides/guide_fixture.h"
#include "windowset/web_addresses.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace velmora::guides {
namespace {

using Lines = std::vector<std::string>;

// The buttons of the dialog by their number, 1 to 9.
ui::Button& button(THilfedialog& h, int number) {
    // An array cannot hold references, hence the pointers. The number counts from 1, and anything
    // outside 1 to 9 would read beyond the array.
    ui::Button* buttons[] = {&h.Button1, &h.Button2, &h.Button3, &h.Button4, &h.Button5,
                             &h.Button6, &h.Button7, &h.Button8, &h.Button9};
    return *buttons[number - 1];
}

// The numbers of the visible buttons, as "1 2 3".
std::string visibleButtons(THilfedialog& h) {
    std::string out;
    for (int n = 1; n <= 9; ++n)
        if (button(h, n).visible()) {
            // The space goes in front of every number but the first, so the result has no trailing
            // space and is empty when no button is visible.
            if (!out.empty())
                out += ' ';
            out += std::to_string(n);
        }
    return out;
}

// Clicks in the order given. A hidden button ignores its click, so a sequence may name buttons
// that are not on show at that moment.
void press(THilfedialog& h, const std::string& numbers) {
    std::istringstream in(numbers);
    for (int n; in >> n;)
        button(h, n).click();
}

struct HelpTest : testing::GuideFixture {
    HelpTest() { help().show(); }
    THilfedialog& help() { return windows.reach<guides::THilfedialog>(); }
};

TEST_F(HelpTest, OpensOnTheQuestionsWithTheListBelowTheEdge) {
    EXPECT_EQ(help().width(), 570);
    EXPECT_EQ(help().height(), 328);
    EXPECT_EQ(help().clientSize(), (ui::Size{554, 503}));
    EXPECT_EQ(visibleButtons(help()), "1 2 3");
    EXPECT_EQ(help().Label1.caption(), "Willkommen im Hilfedialog:");
    EXPECT_EQ(help().Label2.caption(), "1. Frage: Was ist passiert?");
    EXPECT_EQ(help().Label1.font(),
              (ui::Font{.face = "Tahoma", .pixelHeight = 27, .color = ui::colors::black}));
    // The list counts as visible from the start and is out of sight merely through its position.
    // An answer therefore has to enlarge the window, not show the list.
    EXPECT_TRUE(help().ListBox1.visible());
    EXPECT_GT(help().ListBox1.top(), help().height()) << "the list lies below the window's lower edge";
    EXPECT_EQ(help().ListBox1.itemHeight(), 13);
    EXPECT_EQ(help().ListBox1.count(), 0);
    EXPECT_EQ(button(help(), 4).caption(), "Bei der Hälfte Des Ladebalkens");
    EXPECT_EQ(button(help(), 9).caption(), "Wo ist das LRV");
}

TEST_F(HelpTest, EachAnswerHasSixLinesAndOnlyTheFirstEndsInTheDowngraderAddress) {
    // Both arguments are truth values: for answer 0 the sixth line must equal the address, and for
    // the others it must differ.
    for (std::size_t a = 0; a < helpAnswers().size(); ++a)
        EXPECT_EQ(helpAnswers()[a][5] == windowset::downgraderSearchAddress, a == 0) << "answer " << a;
    EXPECT_EQ(helpAnswers()[0][3], "In diesem Fall hilft ein sogenannter \"Downgrader\"");
    EXPECT_EQ(helpAnswers()[4][1],
              "(am besten an die spitze) und \"f\" bzw. \"Enter\"(standartbelegung) und CJ "
              "Steigt ein");
    // The last answer is six empty strings, not an empty list, so choosing it still puts six
    // entries into the list and enlarges the window.
    EXPECT_EQ(helpAnswers()[5], (Answer{"", "", "", "", "", ""}));
}

TEST(HelpFlowTest, ButtonSequencesLeadThroughTheQuestionsToTheAnswers) {
    struct Case {
        const char* presses;
        const char* visible;
        bool label1;
        const char* label2; // empty: hidden
        int height;
        int answer; // whose lines the list holds; -1: none
    };
    // The first question leads to buttons 4 to 6 or 7 to 9, or to a notice without buttons, and a
    // second press picks the answer. In "1 2 3" the press on 1 hides 2 and 3, so the rest of the
    // sequence does nothing and the height stays at 328.
    const Case cases[] = {
        {"", "1 2 3", true, "1. Frage: Was ist passiert?", 328, -1},
        {"1", "4 5 6", false, "Wo ist es Abgestürzt?", 328, -1},
        {"2", "", false, "Du wirst zur Tastenbelegung Weitergeleitet...", 328, -1},
        {"3", "7 8 9", false, "", 328, -1},
        {"1 4", "4 5 6", false, "Wo ist es Abgestürzt?", 541, 0},
        {"1 5", "4 5 6", false, "Wo ist es Abgestürzt?", 541, 1},
        {"1 6", "4 5 6", false, "Wo ist es Abgestürzt?", 541, 2},
        {"3 7", "7 8 9", false, "", 541, 3},
        {"3 8", "7 8 9", false, "", 541, 4},
        {"3 9", "7 8 9", false, "", 541, 5},
        {"1 4 6", "4 5 6", false, "Wo ist es Abgestürzt?", 541, 2}, // a second answer replaces the first
        {"3 9 7", "7 8 9", false, "", 541, 3},
        {"1 2 3", "4 5 6", false, "Wo ist es Abgestürzt?", 328, -1}, // hidden buttons take no click
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("presses: ") + c.presses);
        // The flow is not reset by closing, so each case needs a dialog of its own to start from
        // the first question.
        testing::GuideWindows f;
        THilfedialog& h = f.windows.reach<guides::THilfedialog>();
        h.show();
        press(h, c.presses);
        EXPECT_EQ(visibleButtons(h), c.visible);
        EXPECT_EQ(h.Label1.visible(), c.label1);
        const std::string label2 = c.label2;
        EXPECT_EQ(h.Label2.visible(), !label2.empty());
        // A hidden label's caption is not checked, since an empty text in the table means hidden
        // and not blank.
        if (!label2.empty()) {
            EXPECT_EQ(h.Label2.caption(), label2);
        }
        // 541 goes with the cases that reached an answer, 328 with the others. The growth is
        // downwards only, as the width check shows.
        EXPECT_EQ(h.height(), c.height);
        EXPECT_EQ(h.width(), 570);
        // With -1 the answers are not indexed and an empty list is expected. Otherwise the answer
        // is copied into a vector, the type that the list's items are compared as.
        const auto& expected = c.answer < 0 ? Lines{}
                                            : Lines(helpAnswers()[std::size_t(c.answer)].begin(),
                                                    helpAnswers()[std::size_t(c.answer)].end());
        EXPECT_EQ(h.ListBox1.items(), expected);
        EXPECT_TRUE(f.others.browser.pages.empty()) << "no button opens a page";
    }
}

TEST(HelpPageTest, OnlyTheSelectedSixthLineOfTheFirstAnswerOpensTheDowngraderSearch) {
    struct Case {
        const char* presses;
        int selectedLine; // 1 to 6; 0: none
        bool opens;
    };
    // The contents at the time of the double-click decide, not the buttons pressed before. "1 4 5"
    // replaces the address with an empty sixth line and opens nothing, while "1 5 4" brings the
    // address back and opens it.
    const Case cases[] = {
        {"1 4", 1, false},   {"1 4", 2, false}, {"1 4", 3, false}, {"1 4", 4, false}, {"1 4", 5, false},
        {"1 4", 6, true},    {"1 4", 0, false}, {"1 5", 6, false}, // its sixth line is empty
        {"1 6", 6, false},   {"3 7", 6, false}, {"3 8", 6, false}, {"3 9", 6, false}, // six empty lines
        {"", 0, false},                                                               // the list is empty
        {"1 4 5", 6, false}, // the address was replaced
        {"1 5 4", 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("presses: ") + c.presses + ", line " + std::to_string(c.selectedLine));
        testing::GuideWindows f;
        THilfedialog& h = f.windows.reach<guides::THilfedialog>();
        h.show();
        press(h, c.presses);
        if (c.selectedLine > 0)
            h.ListBox1.selectedByPlayer(c.selectedLine - 1);
        // The decision is checked by itself before the double-click acts on the same selection, so
        // a failure tells a wrong choice of page from a wrong handover to the browser.
        EXPECT_EQ(pageToOpen(h.ListBox1),
                  c.opens ? std::optional<std::string>(windowset::downgraderSearchAddress) : std::nullopt);
        h.ListBox1.doubleClick();
        EXPECT_EQ(f.others.browser.pages, c.opens
                                              ? std::vector<std::string>{windowset::downgraderSearchAddress}
                                              : std::vector<std::string>{})
            << "the browser goes to the search page";
        EXPECT_TRUE(h.visible()) << "the help stays behind the browser";
    }
}

TEST_F(HelpTest, ClosingOnlyHidesAndTheFlowIsNeverReset) {
    // Button 2 leads to the notice that has no buttons left, a state the player cannot leave by
    // clicking, which makes it a clear test of what closing keeps.
    press(help(), "2");
    help().closeBox();
    EXPECT_FALSE(help().visible());
    EXPECT_EQ(others.launcher.bringsBack, 0) << "no other window is shown";
    EXPECT_TRUE(others.browser.pages.empty());
    help().show();
    // Still no buttons after the second showing: the dialog continues where it was, and the first
    // question does not come back.
    EXPECT_EQ(visibleButtons(help()), "");
    EXPECT_FALSE(help().Label1.visible());
    EXPECT_EQ(help().Label2.caption(), "Du wirst zur Tastenbelegung Weitergeleitet...");
    EXPECT_EQ(help().height(), 328);
}

} // namespace
} // namespace velmora::guides
