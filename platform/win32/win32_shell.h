#pragma once
// Starts programs through ShellExecuteExW and keeps the process handle it returns.

#include "platform/shell.h"

namespace velmora::platform {

class Win32Shell final : public Shell {
public:
    // The shell shows no message of its own: a failure comes back as the reason.
    StartOutcome start(const ShellStart& request) override;
};

} // namespace velmora::platform
