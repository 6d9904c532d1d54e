// The terms window: its design, the exclusive consent boxes, the refusal question and the hand-over.

#include "app/ok_help_right_dlg.h"
#include "launcher/form3.h"
#include "tests/support/window_set_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace velmora::app {
namespace {

// Plays clicks on the consent boxes: "1", "2", "3" click a box; "3r" clicks the refusal box and answers
// Retry, "3c" clicks it and closes the question without an answer.
void playClicks(testing::WindowSetFixture& f, const std::string& clicks) {
    auto& t = f.windows.reach<app::TOKHelpRightDlg>();
    ui::CheckBox* boxes[] = {&t.CheckBox1, &t.CheckBox2, &t.CheckBox3};
    std::istringstream in(clicks);
    for (std::string step; in >> step;) {
        if (step.size() == 2)
            f.dialogs.answer(step[1] == 'r' ? ui::Answer::Retry : ui::Answer::Closed);
        boxes[step[0] - '1']->click();
    }
}

// CheckBox1..3 as x for ticked and - for unticked.
std::string tickPattern(const TOKHelpRightDlg& t) {
    std::string out;
    for (const ui::CheckBox* box : {&t.CheckBox1, &t.CheckBox2, &t.CheckBox3})
        out += box->checked() ? 'x' : '-';
    return out;
}

struct TermsTest : testing::WindowSetFixture, ::testing::Test {
    TermsTest() { startUp(); }
    TOKHelpRightDlg& terms() { return windows.reach<app::TOKHelpRightDlg>(); }
};

TEST_F(TermsTest, IsLaidOutAsDesigned) {
    EXPECT_TRUE(terms().visible());
    EXPECT_EQ(terms().caption(), "Anfang...");
    EXPECT_EQ(terms().clientSize(), (ui::Size{486, 178}));
    EXPECT_EQ(terms().borderStyle(), ui::BorderStyle::Dialog);
    EXPECT_EQ(terms().placement(), ui::Placement::ScreenCenter);
    EXPECT_EQ(terms().Label1.caption(), "Die Nutzungsbedingungen."); // the full stop marks a passed check
    EXPECT_EQ(terms().Label1.font(), (ui::Font{.face = "Tahoma", .pixelHeight = 21, .bold = true}));
    EXPECT_EQ(terms().Memo1.lines().size(), 21u);
    EXPECT_EQ(terms().Memo1.lines()[6], "Das Verändern des mods ist nur gestattet, ");
    EXPECT_EQ(terms().Memo1.lines()[20], "4. Das War alles.");
    EXPECT_EQ(terms().Memo1.scrollBars(), ui::ScrollBars::Both);
    EXPECT_FALSE(terms().OKBtn.enabled());
    EXPECT_TRUE(terms().OKBtn.isDefault());
    EXPECT_FALSE(terms().CancelBtn.visible());
    EXPECT_EQ(terms().Button1.caption(), "Verlassen");
    EXPECT_EQ(terms().cursor(), ui::Cursor::Hand);
    EXPECT_EQ(terms().CheckBox2.cursor(), ui::Cursor::Hand);
    EXPECT_EQ(terms().OKBtn.cursor(), ui::Cursor::Default);
    EXPECT_EQ(terms().Button1.cursor(), ui::Cursor::Default);
}

TEST(TermsTextTest, MakersLineNamesTwoMakersJoinedByUndAndEndsInAComma) {
    const std::string& line = termsOfUse()[5];
    EXPECT_NE(line.find(" und "), std::string::npos);
    EXPECT_EQ(line.back(), ',');
}

TEST(TermsChoiceTest, ConsentBoxesAreExclusiveAndOkStaysEnabledOnceGiven) {
    struct Case {
        const char* clicks;
        const char* ticks;
        bool okEnabled;
        int questions;
    };
    const Case cases[] = {
        {"", "---", false, 0},    {"1", "x--", true, 0},      {"2", "-x-", true, 0},
        {"1 2", "-x-", true, 0},  {"2 1", "x--", true, 0},    {"1 1", "---", true, 0},
        {"3r", "---", false, 1},  {"1 3r", "---", true, 1},   {"2 3r", "---", true, 1},
        {"3c", "--x", false, 1},  {"3c 3c", "---", false, 2}, {"3c 1", "x--", true, 1},
        {"3r 2", "-x-", true, 1}, {"1 3c", "--x", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("clicks: ") + c.clicks);
        testing::WindowSetFixture f;
        f.startUp();
        playClicks(f, c.clicks);
        const auto& t = f.windows.reach<app::TOKHelpRightDlg>();
        EXPECT_EQ(tickPattern(t), c.ticks);
        EXPECT_EQ(t.OKBtn.enabled(), c.okEnabled);
        EXPECT_EQ(int(f.dialogs.shown().size()), c.questions);
        EXPECT_EQ(f.dialogs.unscripted(), 0);
        EXPECT_FALSE(f.windows.application().terminated());
    }
}

TEST_F(TermsTest, RefusalQuestionIsAskedWithYesAndRetry) {
    dialogs.answer(ui::Answer::Retry);
    terms().CheckBox3.click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    const auto& q = dialogs.shown()[0];
    EXPECT_TRUE(q.confirmation);
    EXPECT_EQ(q.text, refusalQuestion);
    EXPECT_EQ(q.buttons, ui::ConfirmButtons::YesRetry);
    EXPECT_EQ(q.defaultAnswer, ui::Answer::Yes);
}

TEST_F(TermsTest, RefusalBoxIsUntickedBeforeTheQuestionIsAsked) {
    terms().CheckBox1.click();
    dialogs.whileOpen = [this](const ui::ScriptedDialogs::Shown&) {
        EXPECT_FALSE(terms().CheckBox1.checked());
        EXPECT_TRUE(terms().CheckBox3.checked());
    };
    dialogs.answer(ui::Answer::Retry);
    terms().CheckBox3.click();
}

TEST_F(TermsTest, AnsweringYesEndsTheApplication) {
    dialogs.answer(ui::Answer::Yes);
    terms().CheckBox3.click();
    EXPECT_TRUE(windows.application().terminated());
    EXPECT_FALSE(windows.reach<launcher::TForm3>().visible());
}

TEST_F(TermsTest, VerlassenEndsTheApplicationWithoutAQuestion) {
    terms().Button1.click();
    EXPECT_TRUE(windows.application().terminated());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(TermsTest, CloseBoxEndsTheApplication) {
    terms().closeBox();
    EXPECT_TRUE(windows.application().terminated());
}

TEST_F(TermsTest, EnterPressesOkOnlyOnceItIsEnabled) {
    terms().key(ui::Key::Enter);
    EXPECT_TRUE(terms().visible());
    terms().CheckBox2.click();
    terms().key(ui::Key::Enter);
    EXPECT_FALSE(terms().visible());
    EXPECT_TRUE(windows.reach<launcher::TForm3>().visible());
}

TEST_F(TermsTest, OkHandsOverToTheLauncherAndStartsItsIntroTimer) {
    terms().CheckBox1.click();
    terms().OKBtn.click();
    EXPECT_FALSE(terms().visible());
    EXPECT_TRUE(windows.reach<launcher::TForm3>().visible());
    EXPECT_EQ(windows.application().zOrder().front(), &windows.reach<launcher::TForm3>());
    EXPECT_TRUE(windows.reach<launcher::TForm3>().Timer4.enabled());
    EXPECT_TRUE(clock.running(windows.reach<launcher::TForm3>().Timer4));
    EXPECT_FALSE(windows.application().terminated()); // hidden, not closed
}

} // namespace
} // namespace velmora::app
