#pragma once
// The installation in the diagnostic log, so that a bug report shows what was done: each step the moment
// it is done (a crash or hang halfway leaves the steps before it), then the end with its message.

#include "install/install_report.h"

#include <string_view>

namespace velmora::ui {
class DiagnosticLog;
}

namespace velmora::install {

void LogStep(ui::DiagnosticLog& log, const InstallStep& step);
void LogInstallationEnd(ui::DiagnosticLog& log, std::string_view message);

} // namespace velmora::install
