#pragma once
// The message boxes as the diagnostic log tells them: each box's title and text when it opens, and the
// player's answer when it closes, so that a bug report shows what the player was told and chose.

#include "ui/dialogs.h"

#include <string>
#include <string_view>

namespace velmora::ui {

class DiagnosticLog;

class LoggedDialogs final : public Dialogs {
public:
    // `log` is followed as it changes (the window set's log comes after the application object).
    LoggedDialogs(Dialogs& shown, DiagnosticLog* const& log)
        : shown_(shown)
        , log_(log) {}

    void message(const std::string& text) override;
    Answer confirm(const std::string& text, ConfirmButtons buttons, Answer defaultAnswer) override;

private:
    Dialogs& shown_;
    DiagnosticLog* const& log_;
};

// A box's text on one log line: its line breaks become " | ".
std::string oneLogLine(std::string_view text);

} // namespace velmora::ui
