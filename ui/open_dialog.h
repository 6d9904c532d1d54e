#pragma once

#include "ui/file_dialogs.h"

#include <functional>
#include <string>

namespace velmora::ui {

class Window;

// A window's file-open dialog: not a control, it runs the system's dialog on request. While the dialog
// is open the window's timers go on ticking, and fileName() is what the player has selected so far.
class OpenDialog {
public:
    OpenDialog(Window& owner, std::string name, FileDialogs& dialogs);
    OpenDialog(const OpenDialog&) = delete;
    OpenDialog& operator=(const OpenDialog&) = delete;

    const std::string& name() const { return name_; }
    OpenFileRequest& options() { return request_; }
    const OpenFileRequest& options() const { return request_; }

    // While open: the current selection; afterwards: the chosen file, or after a cancel what it was before.
    const std::string& fileName() const { return open_ ? current_ : request_.fileName; }

    // Runs the dialog; the close handler runs when it closes, after a choice and after a cancel alike.
    // Returns whether a file was chosen. Asked while it is open already, it does nothing.
    bool execute();

    std::function<void()> onClose;

private:
    Window& owner_;
    std::string name_;
    FileDialogs& dialogs_;
    OpenFileRequest request_;
    std::string current_;
    bool open_ = false;
};

} // namespace velmora::ui
