#include "ui/win32/win32_dialogs.h"

#include "tests/ui/win32/box_probe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::ui::win32 {
namespace {

using test::Action;
using test::BoxDriver;
using test::ShownBox;
using Kind = Action::Kind;

std::vector<std::string> captions(const ShownBox& box) {
    std::vector<std::string> out;
    for (const auto& button : box.buttons)
        out.push_back(button.caption);
    return out;
}

// The default button is the dialog's default, drawn as such, and has the focus; no other is drawn so.
void expectDefault(const ShownBox& box, int id) {
    EXPECT_EQ(box.defaultId, id);
    EXPECT_EQ(box.focusId, id);
    for (const auto& button : box.buttons)
        EXPECT_EQ(button.defaultStyle, button.id == id) << button.caption;
}

TEST(Win32Dialogs, ConfirmationShowsTheQuestionAndReturnsTheAnswer) {
    struct Case {
        const char* name;
        ConfirmButtons buttons;
        Answer defaultAnswer;
        Action action;
        Answer expected;
    };
    const Case cases[] = {
        {"Enter presses the default Ja", ConfirmButtons::YesRetry, Answer::Yes, Action::key(Kind::Enter),
         Answer::Yes},
        {"Enter presses the default Wiederholen", ConfirmButtons::YesRetry, Answer::Retry,
         Action::key(Kind::Enter), Answer::Retry},
        {"Enter presses the default Nein", ConfirmButtons::YesNo, Answer::No, Action::key(Kind::Enter),
         Answer::No},
        {"a click on Wiederholen", ConfirmButtons::YesRetry, Answer::Yes, Action::click(IDRETRY),
         Answer::Retry},
        {"a click on Ja", ConfirmButtons::YesNo, Answer::No, Action::click(IDYES), Answer::Yes},
        {"a click on Nein", ConfirmButtons::YesNo, Answer::Yes, Action::click(IDNO), Answer::No},
        {"Alt+J", ConfirmButtons::YesNo, Answer::No, Action::alt(L'j'), Answer::Yes},
        {"Alt+N", ConfirmButtons::YesNo, Answer::Yes, Action::alt(L'n'), Answer::No},
        {"Alt+W", ConfirmButtons::YesRetry, Answer::Yes, Action::alt(L'w'), Answer::Retry},
        {"Esc closes without an answer", ConfirmButtons::YesRetry, Answer::Yes, Action::key(Kind::Escape),
         Answer::Closed},
        {"Esc is not Nein", ConfirmButtons::YesNo, Answer::No, Action::key(Kind::Escape), Answer::Closed},
        {"the close box", ConfirmButtons::YesRetry, Answer::Yes, Action::key(Kind::CloseBox), Answer::Closed},
        {"WM_CLOSE", ConfirmButtons::YesNo, Answer::Yes, Action::key(Kind::CloseMessage), Answer::Closed},
    };
    const std::string text = "Möchtest du die Änderungen übernehmen?";
    Win32Dialogs dialogs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxDriver driver(c.action);
        const Answer answer = dialogs.confirm(text, c.buttons, c.defaultAnswer);
        const auto shown = driver.finish();
        ASSERT_TRUE(shown.has_value()) << "no box appeared";
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(shown->title, confirmTitle);
        EXPECT_EQ(shown->text, text);
        EXPECT_EQ(shown->icon, LoadIconW(nullptr, IDI_QUESTION));
        const bool yesNo = c.buttons == ConfirmButtons::YesNo;
        EXPECT_EQ(captions(*shown), (std::vector<std::string>{yesCaption, yesNo ? noCaption : retryCaption}));
        const int defaultId = c.defaultAnswer == Answer::Yes  ? IDYES
                              : c.defaultAnswer == Answer::No ? IDNO
                                                              : IDRETRY;
        expectDefault(*shown, defaultId);
        EXPECT_TRUE(test::openBoxes(GetCurrentThreadId()).empty()) << "the box outlived its answer";
    }
}

TEST(Win32Dialogs, PlainBoxShowsTheTextAndReturnsWhenDismissed) {
    const struct {
        const char* name;
        Action action;
    } cases[] = {
        {"Enter", Action::key(Kind::Enter)},
        {"a click on OK", Action::click(IDOK)},
        {"Esc", Action::key(Kind::Escape)},
        {"the close box", Action::key(Kind::CloseBox)},
    };
    const std::string text = "Die Datei «gta3.img» fehlt.";
    Win32Dialogs dialogs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoxDriver driver(c.action);
        dialogs.message(text);
        const auto shown = driver.finish();
        ASSERT_TRUE(shown.has_value()) << "no box appeared";
        EXPECT_EQ(shown->title, "Velmora");
        EXPECT_EQ(shown->text, text);
        EXPECT_EQ(shown->icon, nullptr);
        EXPECT_EQ(captions(*shown), std::vector<std::string>{"OK"});
        expectDefault(*shown, IDOK);
        EXPECT_TRUE(test::openBoxes(GetCurrentThreadId()).empty()) << "the box outlived its answer";
    }
}

TEST(Win32Dialogs, ADefaultAnswerThatIsNoButtonIsRefusedBeforeAnyBoxOpens) {
    Win32Dialogs dialogs;
    EXPECT_THROW(dialogs.confirm("?", ConfirmButtons::YesNo, Answer::Retry), std::invalid_argument);
    EXPECT_THROW(dialogs.confirm("?", ConfirmButtons::YesRetry, Answer::No), std::invalid_argument);
    EXPECT_THROW(dialogs.confirm("?", ConfirmButtons::YesRetry, Answer::Closed), std::invalid_argument);
}

} // namespace
} // namespace velmora::ui::win32
