#pragma once
// Where the installation's file work says what it did, line by line, the moment it does it, from whichever
// thread does it. The dialog hands in its diagnostic log behind this face, so the file work stays free of
// windows.

#include "installation/install_report.h"

#include <string_view>

namespace velmora::install {

class WorkLog {
public:
    WorkLog() = default;
    WorkLog(const WorkLog&) = delete;
    WorkLog& operator=(const WorkLog&) = delete;
    virtual ~WorkLog() = default;

    // One line of UTF-8 text without its line end. Never fails the work.
    virtual void write(std::string_view line) noexcept = 0;
};

void LogStep(WorkLog& log, const InstallStep& step);

} // namespace velmora::install
