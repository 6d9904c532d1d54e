/*
 * Both writers flatten their text with oneLogLine first, so even a message of several lines stays
 * one log entry.
 */
#include "install/install_log.h"

#include "ui/diagnostic_log.h"
#include "ui/logged_dialogs.h"

#include <string>

namespace velmora::install {

void DiagnosticWorkLog::write(std::string_view line) noexcept {
    log_.write(ui::oneLogLine(line));
}

void LogInstallationEnd(ui::DiagnosticLog& log, std::string_view message) {
    log.write("Installation beendet: " + ui::oneLogLine(message));
}

} // namespace velmora::install
