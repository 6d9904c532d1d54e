#pragma once
// The own process's and the calling thread's priorities, the time-stamp counter and Sleep.

#include "platform/processor.h"

namespace velmora::platform {

class Win32Processor final : public Processor {
public:
    std::optional<std::uint32_t> processPriorityClass() const override;
    std::optional<int> threadPriority() const override;
    bool setProcessPriorityClass(std::uint32_t priorityClass) override;
    bool setThreadPriority(int priority) override;
    std::uint64_t readTimeStampCounter() override;
    void sleep(unsigned milliseconds) override;
};

} // namespace velmora::platform
