#pragma once
// Starts programs through ShellExecuteExW and keeps the process handle it returns.

#include "platform/shell.h"

#include <memory>

namespace velmora::platform {

class Win32Shell final : public Shell {
public:
    // The shell shows no message of its own: a failure comes back as the reason.
    StartOutcome start(const ShellStart& request) override;
};

// Watches a process through `process`, a HANDLE that the result now owns; the shell's starts use it,
// and tests hand it handles with fewer rights.
std::unique_ptr<StartedProcess> watchProcess(void* process);

} // namespace velmora::platform
