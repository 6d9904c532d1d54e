#pragma once
// The installation's steps and its result in the diagnostic log, so that a bug report shows what was done.

#include "installation/install_report.h"

#include <string_view>

namespace velmora::ui {
class DiagnosticLog;
}

namespace velmora::install {

void LogInstallation(ui::DiagnosticLog& log, const InstallReport& report, std::string_view message);

} // namespace velmora::install
