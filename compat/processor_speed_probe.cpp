// The processor's clock, counted with its time-stamp counter over half a second.

#include "compat/system_probes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace velmora::compat {

namespace {

constexpr unsigned measuringMilliseconds = 500;
constexpr double ticksPerMhz = 500000.0; // ticks in 500 ms at 1 MHz
constexpr unsigned settlingMilliseconds = 50;

// Raises the process to real time and the thread to time-critical for as long as it lives, and then
// puts back whatever it changed. A priority the system cannot tell is left alone, as it could not be put
// back.
class RaisedPriorities {
public:
    explicit RaisedPriorities(platform::Processor& processor)
        : processor_(processor)
        , priorityClass_(processor.processPriorityClass())
        , threadPriority_(processor.threadPriority()) {
        if (priorityClass_ && !processor_.setProcessPriorityClass(platform::realTimePriorityClass)) {
            priorityClass_.reset();
        }
        if (threadPriority_ && !processor_.setThreadPriority(platform::timeCriticalThreadPriority)) {
            threadPriority_.reset();
        }
    }
    RaisedPriorities(const RaisedPriorities&) = delete;
    RaisedPriorities& operator=(const RaisedPriorities&) = delete;
    ~RaisedPriorities() {
        if (threadPriority_) {
            processor_.setThreadPriority(*threadPriority_);
        }
        if (priorityClass_) {
            processor_.setProcessPriorityClass(*priorityClass_);
        }
    }

private:
    platform::Processor& processor_;
    std::optional<std::uint32_t> priorityClass_; // what to put back; empty when nothing was changed
    std::optional<int> threadPriority_;
};

std::int32_t wholeMegahertz(double mhz) {
    constexpr double largest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(std::min(mhz, largest)));
}

} // namespace

ProcessorSpeed MeasureProcessorSpeed(platform::Processor& processor) {
    const RaisedPriorities raised(processor);
    const std::uint64_t start = processor.readTimeStampCounter();
    processor.sleep(measuringMilliseconds);
    // Unsigned, over all 64 bits: clocks above 8.6 GHz count more than 2^32 ticks in the time.
    const std::uint64_t ticks = processor.readTimeStampCounter() - start;
    const double mhz = static_cast<double>(ticks) / ticksPerMhz;
    processor.sleep(settlingMilliseconds);
    return {.mhz = mhz, .wholeMhz = wholeMegahertz(mhz)};
}

} // namespace velmora::compat
