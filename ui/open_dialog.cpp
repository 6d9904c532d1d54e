#include "ui/open_dialog.h"

#include "ui/application.h"
#include "ui/window.h"

#include <optional>

namespace velmora::ui {

OpenDialog::OpenDialog(Window& owner, std::string name, FileDialogs& dialogs)
    : owner_(owner)
    , name_(std::move(name))
    , dialogs_(dialogs) {}

bool OpenDialog::execute() {
    if (open_)
        return false;
    open_ = true;
    current_ = request_.fileName;
    std::optional<std::string> chosen;
    struct Closed {
        bool& open;
        ~Closed() { open = false; }
    };
    {
        const Closed closed{open_};
        owner_.application().runModal([&] {
            chosen = dialogs_.openFile(request_, [this](const std::string& path) { current_ = path; });
        });
    }
    if (chosen)
        request_.fileName = *chosen;
    if (onClose)
        owner_.application().runHandler(onClose);
    return chosen.has_value();
}

} // namespace velmora::ui
