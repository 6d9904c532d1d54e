#pragma once
// The installation in the diagnostic log, so that a bug report shows what was done: each step the moment
// it is done (a crash or hang halfway leaves the steps before it), then the end with its message.

#include "installation/work_log.h"

#include <string_view>

namespace velmora::ui {
class DiagnosticLog;
}

namespace velmora::install {

// The file work's log lines, from any thread, into the diagnostic log; a line break in a reason becomes
// " | ", so that each entry stays one line.
class DiagnosticWorkLog final : public WorkLog {
public:
    explicit DiagnosticWorkLog(ui::DiagnosticLog& log)
        : log_(log) {}
    void write(std::string_view line) noexcept override;

private:
    ui::DiagnosticLog& log_;
};

void LogInstallationEnd(ui::DiagnosticLog& log, std::string_view message);

} // namespace velmora::install
