/*
 * Keeps every box in one list and takes confirmations' answers from a queue, so answers pair with
 * confirmations in the order they are asked.
 */
#include "ui/fake/scripted_dialogs.h"

namespace velmora::ui {

void ScriptedDialogs::message(const std::string& text) {
    shown_.push_back({false, text, ConfirmButtons::YesNo, Answer::Yes});
    if (whileOpen)
        whileOpen(shown_.back());
}

Answer ScriptedDialogs::confirm(const std::string& text, ConfirmButtons buttons, Answer defaultAnswer) {
    shown_.push_back({true, text, buttons, defaultAnswer});
    if (whileOpen)
        whileOpen(shown_.back());
    // Checked after whileOpen has run, so an answer queued by that hook still serves this
    // confirmation.
    if (answers_.empty()) {
        ++unscripted_;
        return Answer::Closed;
    }
    Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

std::vector<std::string> ScriptedDialogs::texts() const {
    std::vector<std::string> out;
    for (const auto& s : shown_)
        out.push_back(s.text);
    return out;
}

} // namespace velmora::ui
