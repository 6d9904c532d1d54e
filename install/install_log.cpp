#include "install/install_log.h"

#include "ui/diagnostic_log.h"
#include "ui/logged_dialogs.h"

#include <string>

namespace velmora::install {

void LogStep(ui::DiagnosticLog& log, const InstallStep& step) {
    log.write("Installation: " + DescribeStep(step) +
              (step.ok ? ": gelungen" : ": fehlgeschlagen, " + step.reason));
}

void LogInstallationEnd(ui::DiagnosticLog& log, std::string_view message) {
    log.write("Installation beendet: " + ui::oneLogLine(message));
}

} // namespace velmora::install
