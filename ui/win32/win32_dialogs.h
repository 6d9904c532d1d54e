#pragma once
// The program's message boxes on Windows. Each box is owned by the thread's active window, disables all
// of the thread's windows while it is open and comes to the front.

#include "ui/dialogs.h"

namespace velmora::ui::win32 {

class Win32Dialogs final : public Dialogs {
public:
    void message(const std::string& text) override;
    // Throws std::invalid_argument, showing nothing, when `defaultAnswer` is not one of the box's buttons.
    Answer confirm(const std::string& text, ConfirmButtons buttons, Answer defaultAnswer) override;
};

} // namespace velmora::ui::win32
