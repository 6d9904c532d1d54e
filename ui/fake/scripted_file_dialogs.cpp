/*
 * Plays the next scripted run on the shared virtual clock, reporting each selection at its moment
 * and returning the run's choice.
 */
#include "ui/fake/scripted_file_dialogs.h"

#include "ui/fake/virtual_clock.h"

namespace velmora::ui {

std::optional<std::string>
ScriptedFileDialogs::openFile(const OpenFileRequest& request,
                              const std::function<void(const std::string&)>& selectionChanged) {
    requests_.push_back(request);
    if (runs_.empty()) {
        ++unscripted_;
        return std::nullopt;
    }
    const Run run = std::move(runs_.front());
    // Removed before the clock moves, so a dialog opened by a timer meanwhile takes the next run.
    runs_.pop_front();
    for (const Selection& selection : run.selections) {
        clock_.advance(selection.afterMs);
        selectionChanged(selection.path);
    }
    clock_.advance(run.closeAfterMs);
    return run.chosen;
}

} // namespace velmora::ui
