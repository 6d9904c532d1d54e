#pragma once
// The running processes through the tool-help snapshot.

#include "platform/processes.h"

namespace velmora::platform {

class Win32Processes final : public Processes {
public:
    ProcessSnapshot snapshot() override;
};

} // namespace velmora::platform
