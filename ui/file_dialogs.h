#pragma once
// The system's file-open dialog, behind an interface like the message boxes: tests script what the
// player selects while it is open and what they choose.

#include <functional>
#include <optional>
#include <string>

namespace velmora::ui {

enum class InitialFolder { Desktop };

struct OpenFileRequest {
    std::string title;
    std::string filterDescription; // "San Andreas Exe"
    std::string filterPattern;     // "*.exe"
    InitialFolder initialFolder = InitialFolder::Desktop;
    std::string fileName; // preselected, may be empty
    bool hideReadOnly = true;
    bool pathMustExist = true;
    bool fileMustExist = true;
    bool resizable = true;
    // Off: choosing a file makes its folder the process's current folder, as the system does by default.
    bool keepCurrentFolder = false;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Runs the dialog until the player chooses or cancels. `selectionChanged` gets the full path the
    // dialog shows as chosen each time that changes. Returns the chosen path; nothing when cancelled.
    virtual std::optional<std::string>
    openFile(const OpenFileRequest& request,
             const std::function<void(const std::string&)>& selectionChanged) = 0;
};

} // namespace velmora::ui
