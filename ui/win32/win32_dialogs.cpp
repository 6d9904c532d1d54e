#include "ui/win32/win32_dialogs.h"

#include "platform/win32/wide_string.h"
#include "ui/win32/box_dialog.h"

#include <windows.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace velmora::ui::win32 {

namespace {

struct AnswerButton {
    Answer answer;
    int id;
    const char* caption;
};

constexpr AnswerButton yes{Answer::Yes, IDYES, yesCaption};
constexpr AnswerButton no{Answer::No, IDNO, noCaption};
constexpr AnswerButton retry{Answer::Retry, IDRETRY, retryCaption};

BoxButton boxButton(const AnswerButton& button) {
    return {button.id, platform::toWide(button.caption)};
}

Answer answerFor(int pressed) {
    for (const AnswerButton& button : {yes, no, retry}) {
        if (button.id == pressed) {
            return button.answer;
        }
    }
    return Answer::Closed;
}

} // namespace

void Win32Dialogs::message(const std::string& text) {
    showBox(GetActiveWindow(), {.title = platform::toWide(messageTitle),
                                .text = platform::toWide(text),
                                .icon = nullptr,
                                .sound = MB_OK,
                                .buttons = {{IDOK, L"OK"}},
                                .defaultButton = IDOK});
}

Answer Win32Dialogs::confirm(const std::string& text, ConfirmButtons buttons, Answer defaultAnswer) {
    const AnswerButton offered[] = {yes, buttons == ConfirmButtons::YesNo ? no : retry};
    const auto chosen =
        std::find_if(std::begin(offered), std::end(offered),
                     [defaultAnswer](const AnswerButton& button) { return button.answer == defaultAnswer; });
    if (chosen == std::end(offered)) {
        throw std::invalid_argument("Die vorgewählte Antwort ist keine Schaltfläche der Frage");
    }
    return answerFor(showBox(GetActiveWindow(), {.title = platform::toWide(confirmTitle),
                                                 .text = platform::toWide(text),
                                                 .icon = IDI_QUESTION,
                                                 .sound = MB_ICONQUESTION,
                                                 .buttons = {boxButton(offered[0]), boxButton(offered[1])},
                                                 .defaultButton = chosen->id}));
}

} // namespace velmora::ui::win32
