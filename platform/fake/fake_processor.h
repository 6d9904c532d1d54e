#pragma once
// A processor whose counter readings the test scripts. It keeps the priorities that were set, refuses
// changes when told to, records every sleep without sleeping, and notes the priorities in force at each
// counter reading.

#include "platform/processor.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <vector>

namespace velmora::platform {

inline constexpr std::uint32_t normalPriorityClass = 0x20;

struct PriorityState {
    std::optional<std::uint32_t> priorityClass;
    std::optional<int> threadPriority;

    friend bool operator==(const PriorityState&, const PriorityState&) = default;
};

class FakeProcessor final : public Processor {
public:
    PriorityState priorities{normalPriorityClass, 0};
    bool refusePriorityChanges = false;
    std::deque<std::uint64_t> counterReadings; // handed out and used up in order; reading none left throws

    std::vector<unsigned> sleeps;
    std::vector<PriorityState> prioritiesAtReadings;

    std::optional<std::uint32_t> processPriorityClass() const override { return priorities.priorityClass; }
    std::optional<int> threadPriority() const override { return priorities.threadPriority; }
    bool setProcessPriorityClass(std::uint32_t priorityClass) override {
        if (refusePriorityChanges) {
            return false;
        }
        priorities.priorityClass = priorityClass;
        return true;
    }
    bool setThreadPriority(int priority) override {
        if (refusePriorityChanges) {
            return false;
        }
        priorities.threadPriority = priority;
        return true;
    }

    std::uint64_t readTimeStampCounter() override {
        if (counterReadings.empty()) {
            throw std::runtime_error("the test scripted no further counter reading");
        }
        prioritiesAtReadings.push_back(priorities);
        const std::uint64_t reading = counterReadings.front();
        counterReadings.pop_front();
        return reading;
    }
    void sleep(unsigned milliseconds) override { sleeps.push_back(milliseconds); }
};

} // namespace velmora::platform
