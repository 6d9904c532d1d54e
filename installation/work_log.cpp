/*
 * Turns one installation step into a German log line, with the reason where it failed.
 */
#include "installation/work_log.h"

#include <string>

namespace velmora::install {

void LogStep(WorkLog& log, const InstallStep& step) {
    log.write("Installation: " + DescribeStep(step) +
              (step.ok ? ": gelungen" : ": fehlgeschlagen, " + step.reason));
}

} // namespace velmora::install
