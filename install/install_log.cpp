#include "install/install_log.h"

#include "ui/diagnostic_log.h"

#include <string>

namespace velmora::install {

void LogInstallation(ui::DiagnosticLog& log, const InstallReport& report, std::string_view message) {
    for (const InstallStep& step : report.steps)
        log.write("Installation: " + DescribeStep(step) +
                  (step.ok ? ": gelungen" : ": fehlgeschlagen, " + step.reason));
    log.write("Installation beendet: " + std::string(message));
}

} // namespace velmora::install
