/*
 * Turns the steps of an installation into German sentences and pairs each failed step's sentence
 * with the reason stored in that step, keeping the order in which the steps were done.
 */
#include "installation/install_report.h"

namespace velmora::install {

std::string DescribeStep(const InstallStep& step) {
    switch (step.kind) {
    case StepKind::copy:
        return "Kopieren von " + step.source + " nach " + step.destination;
    case StepKind::backup:
        return "Sichern von " + step.source + " nach " + step.destination;
    case StepKind::leftover:
        return "Entfernen der unvollständigen Datei " + step.source + " einer abgebrochenen Installation";
    // Leaves the switch for the return below it, which thus also serves a value outside the
    // enumeration.
    case StepKind::import:
        break;
    }
    return "Eintragen von " + step.source + " in gta3.img";
}

std::vector<InstallFailure> failuresOf(const InstallReport& report) {
    std::vector<InstallFailure> failures;
    for (const InstallStep& step : report.steps) {
        if (!step.ok)
            failures.push_back({DescribeStep(step), step.reason});
    }
    return failures;
}

} // namespace velmora::install
