// The speed measurement against a scripted counter: the arithmetic over every counter difference that
// matters, and the priorities raised for the readings and put back afterwards, also when it fails.

#include "compat/system_probes.h"
#include "platform/fake/fake_processor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace velmora::compat {
namespace {

using platform::FakeProcessor;
using platform::PriorityState;

// Runs MeasureProcessorSpeed on a fake processor that returns scripted counter readings and
// records sleeps and priorities. The speed comes from the difference of two readings half a second
// apart: one MHz is 1,000,000 ticks a second, so 500,000 here. The remaining tests follow the
// priorities: raised before the first reading, held for the second, and put back on success, on an
// exception and when the change is refused.
constexpr std::uint64_t ticksPerMhz = 500000;
// Together with the thread priority below this is a state other than normal, so a probe that put
// back a fixed normal priority would be noticed.
constexpr std::uint32_t highPriorityClass = 0x80;
constexpr int aboveNormalThreadPriority = 1;

TEST(MeasureProcessorSpeed, DividesTheTicksOfHalfASecond) {
    struct Case {
        const char* name;
        std::uint64_t start;
        std::uint64_t ticks;
        ProcessorSpeed expected;
    };
    // The whole number is cut, not rounded: 749,999,999 ticks give 1499.999998 and 1499. 9000 MHz
    // makes 4,500,000,000 ticks, more than 2^32, so both the readings and their difference need 64
    // bits.
    const Case cases[] = {
        {"one MHz", 0, ticksPerMhz, {1, 1}},
        {"whole MHz", 123456789, 3600 * ticksPerMhz, {3600, 3600}},
        {"half a MHz more", 0, 3600 * ticksPerMhz + ticksPerMhz / 2, {3600.5, 3600}},
        {"one tick short of a whole MHz", 0, 1500 * ticksPerMhz - 1, {1499.999998, 1499}},
        {"no tick", 42, 0, {0, 0}},
        {"low half of the counter wraps", 0xFFFFFF00, 2394 * ticksPerMhz, {2394, 2394}},
        {"more than 2^32 ticks", 0, 9000 * ticksPerMhz, {9000, 9000}},
        {"more than 2^32 ticks across the low half's wrap", 0x1FFFFFF00, 8600 * ticksPerMhz, {8600, 8600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeProcessor processor;
        processor.counterReadings = {c.start, c.start + c.ticks};
        EXPECT_EQ(MeasureProcessorSpeed(processor), c.expected);
        // Compares the full list, so the number, length and order of the waits are all fixed.
        EXPECT_EQ(processor.sleeps, (std::vector<unsigned>{500, 50}));
    }
}

TEST(MeasureProcessorSpeed, ARunawayDifferenceGivesTheLargestWholeNumber) {
    FakeProcessor processor;
    processor.counterReadings = {1, 0}; // a counter that went backwards
    // 0 - 1 in unsigned 64 bits is 2^64 - 1 ticks, about 3.7e13 MHz. That does not fit 32 bits, so
    // the whole number is held at the maximum instead of being converted.
    EXPECT_EQ(MeasureProcessorSpeed(processor).wholeMhz, INT32_MAX);
}

TEST(MeasureProcessorSpeed, ReadsAtRaisedPrioritiesAndPutsThemBack) {
    const PriorityState before{highPriorityClass, aboveNormalThreadPriority};
    FakeProcessor processor;
    processor.priorities = before;
    processor.counterReadings = {0, 2000 * ticksPerMhz};
    MeasureProcessorSpeed(processor);
    const PriorityState raised{platform::realTimePriorityClass, platform::timeCriticalThreadPriority};
    // Two equal entries show that the priorities were not put back between the readings.
    EXPECT_EQ(processor.prioritiesAtReadings, (std::vector<PriorityState>{raised, raised}));
    EXPECT_EQ(processor.priorities, before);
}

TEST(MeasureProcessorSpeed, PutsThePrioritiesBackWhenTheMeasurementFails) {
    const PriorityState before{platform::normalPriorityClass, 0};
    FakeProcessor processor;
    processor.priorities = before;
    processor.counterReadings = {0}; // the second reading throws
    EXPECT_THROW(MeasureProcessorSpeed(processor), std::runtime_error);
    // Only the first reading was recorded, so the exception came while the priorities were raised,
    // which is the state that has to be undone.
    EXPECT_EQ(processor.prioritiesAtReadings.size(), 1u);
    EXPECT_EQ(processor.priorities, before);
}

TEST(MeasureProcessorSpeed, MeasuresAtWhateverPriorityWasGranted) {
    const PriorityState before{platform::normalPriorityClass, 0};
    FakeProcessor processor;
    processor.priorities = before;
    processor.refusePriorityChanges = true;
    processor.counterReadings = {0, 1500 * ticksPerMhz};
    // A refused change is not an error: the result is computed as usual.
    EXPECT_EQ(MeasureProcessorSpeed(processor), (ProcessorSpeed{1500, 1500}));
    EXPECT_EQ(processor.prioritiesAtReadings.front(), before);
    EXPECT_EQ(processor.priorities, before);
}

TEST(MeasureProcessorSpeed, LeavesAPriorityItCannotTellAlone) {
    FakeProcessor processor;
    // An empty class means the current one could not be told. Raising it would leave nothing to
    // put back, so only the thread priority is raised and restored.
    processor.priorities = {std::nullopt, aboveNormalThreadPriority};
    processor.counterReadings = {0, 1500 * ticksPerMhz};
    MeasureProcessorSpeed(processor);
    EXPECT_EQ(processor.prioritiesAtReadings.front(),
              (PriorityState{std::nullopt, platform::timeCriticalThreadPriority}));
    EXPECT_EQ(processor.priorities, (PriorityState{std::nullopt, aboveNormalThreadPriority}));
}

} // namespace
} // namespace velmora::compat
