#pragma once
// What measuring the processor's clock needs: the priorities of the own process and thread, the
// time-stamp counter and a plain sleep of the calling thread.

#include <cstdint>
#include <optional>

namespace velmora::platform {

// The system's own values, so that whatever was in force can be put back exactly.
inline constexpr std::uint32_t realTimePriorityClass = 0x100;
inline constexpr int timeCriticalThreadPriority = 15;

class Processor {
public:
    virtual ~Processor() = default;
    // None when the system cannot tell.
    virtual std::optional<std::uint32_t> processPriorityClass() const = 0;
    virtual std::optional<int> threadPriority() const = 0;
    // False when the system refuses; the priority then stays as it was or as far as it was granted.
    virtual bool setProcessPriorityClass(std::uint32_t priorityClass) = 0;
    virtual bool setThreadPriority(int priority) = 0;

    // The processor's 64-bit time-stamp counter.
    virtual std::uint64_t readTimeStampCounter() = 0;
    // Blocks the calling thread; nothing else runs on it meanwhile.
    virtual void sleep(unsigned milliseconds) = 0;
};

} // namespace velmora::platform
