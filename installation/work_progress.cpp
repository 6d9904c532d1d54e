/*
 * Keeps the counts of the file work under one mutex, so that a reader gets a consistent copy, and
 * turns such a copy into a percentage or a log line.
 */
#include "installation/work_progress.h"

#include "installation/game_folder.h"

#include <algorithm>

namespace velmora::install {

int WorkProgress::Now::percent() const {
    if (totalBytes == 0)
        return 0;
    // Multiplied before dividing, since 150 / 200 alone would be 0: this way it gives 75. Where
    // 250 of an estimated 200 are done, 125 is cut to 100.
    return static_cast<int>(std::min<std::uint64_t>(100, doneBytes * 100 / totalBytes));
}

void WorkProgress::begin(std::uint64_t totalBytes) {
    const std::lock_guard lock(mutex_);
    // A stop already requested stays in force: stop_ is not reset here.
    now_ = {.file = {}, .doneBytes = 0, .totalBytes = totalBytes};
}

void WorkProgress::working(std::string file) {
    const std::lock_guard lock(mutex_);
    now_.file = std::move(file);
}

void WorkProgress::done(std::uint64_t bytes) {
    const std::lock_guard lock(mutex_);
    now_.doneBytes += bytes;
}

std::string EndedWithTheProgramLine(const GameFolder& gameFolder, const WorkProgress::Now& now) {
    const std::string where = now.file.empty() ? "vor ihrer ersten Datei in " + gameFolder.path()
                                               : "nach " + gameFolder.file(now.file);
    return "Die Dateiarbeit endete mit dem Programm " + where + "; jede Datei ist ganz oder unverändert.";
}

WorkProgress::Now WorkProgress::now() const {
    const std::lock_guard lock(mutex_);
    return now_;
}

} // namespace velmora::install
