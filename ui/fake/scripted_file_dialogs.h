#pragma once

#include "ui/file_dialogs.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace velmora::ui {

class VirtualClock;

// File-open dialogs for tests: each run plays a script of selections on the virtual clock, so the
// window's timers tick while the "dialog" is open, then chooses a file or cancels.
class ScriptedFileDialogs : public FileDialogs {
public:
    struct Selection {
        std::int64_t afterMs = 0; // time that passes before the player selects the path
        std::string path;
    };
    struct Run {
        std::vector<Selection> selections;
        std::optional<std::string> chosen; // nothing: cancelled
        std::int64_t closeAfterMs = 0;     // time after the last selection until the dialog closes
    };

    explicit ScriptedFileDialogs(VirtualClock& clock)
        : clock_(clock) {}

    void script(Run run) { runs_.push_back(std::move(run)); }

    // A dialog opened with no run left is cancelled at once and counted.
    std::optional<std::string>
    openFile(const OpenFileRequest& request,
             const std::function<void(const std::string&)>& selectionChanged) override;

    const std::vector<OpenFileRequest>& requests() const { return requests_; }
    int unscripted() const { return unscripted_; }

private:
    VirtualClock& clock_;
    std::deque<Run> runs_;
    std::vector<OpenFileRequest> requests_;
    int unscripted_ = 0;
};

} // namespace velmora::ui
