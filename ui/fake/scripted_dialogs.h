#pragma once

#include "ui/dialogs.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace velmora::ui {

// Message boxes for tests: records every box shown and answers confirmations from a script.
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        bool confirmation = false;
        std::string text;
        ConfirmButtons buttons = ConfirmButtons::YesNo;
        Answer defaultAnswer = Answer::Yes;
    };

    void message(const std::string& text) override;
    Answer confirm(const std::string& text, ConfirmButtons buttons, Answer defaultAnswer) override;

    // Answers for the coming confirmations, in order. A confirmation with no answer left is closed and
    // counted, so a test can tell that the program asked more than expected.
    void answer(Answer a) { answers_.push_back(a); }
    // Runs while a box is open, as the player could act meanwhile.
    std::function<void(const Shown&)> whileOpen;

    const std::vector<Shown>& shown() const { return shown_; }
    std::vector<std::string> texts() const;
    int unscripted() const { return unscripted_; }
    void forget() { shown_.clear(); }

private:
    std::vector<Shown> shown_;
    std::deque<Answer> answers_;
    int unscripted_ = 0;
};

} // namespace velmora::ui
