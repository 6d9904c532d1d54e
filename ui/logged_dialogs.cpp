#include "ui/logged_dialogs.h"

#include "ui/diagnostic_log.h"

namespace velmora::ui {

namespace {

const char* answerName(Answer answer) {
    switch (answer) {
    case Answer::Yes:
        return "Ja";
    case Answer::No:
        return "Nein";
    case Answer::Retry:
        return "Wiederholen";
    case Answer::Closed:
        break;
    }
    return "geschlossen, ohne Antwort";
}

} // namespace

std::string oneLogLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char c = text[index];
        if (c == '\r' && index + 1 < text.size() && text[index + 1] == '\n')
            continue;
        if (c == '\n' || c == '\r')
            line += " | ";
        else
            line += c;
    }
    return line;
}

void LoggedDialogs::message(const std::string& text) {
    log_->write("Meldung „" + std::string(messageTitle) + "“: " + oneLogLine(text));
    shown_.message(text);
    log_->write("Antwort: OK");
}

Answer LoggedDialogs::confirm(const std::string& text, ConfirmButtons buttons, Answer defaultAnswer) {
    const char* offered = buttons == ConfirmButtons::YesNo ? "Ja/Nein" : "Ja/Wiederholen";
    log_->write("Frage „" + std::string(confirmTitle) + "“ (" + offered + "): " + oneLogLine(text));
    const Answer answer = shown_.confirm(text, buttons, defaultAnswer);
    log_->write(std::string("Antwort: ") + answerName(answer));
    return answer;
}

} // namespace velmora::ui
