// The whole check against fakes, written into a recorded table that starts as the window does: what
// each row shows, where the check pauses, which cells keep their earlier texts, and what stays when a
// step fails.

#include "compat/compatibility_check.h"
#include "platform/fake/fake_display.h"
#include "platform/fake/fake_processor.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_system_information.h"
#include "platform/fake/fake_user_locale.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::compat {
namespace {

using enum CheckRow;

// The check reads these exact paths, so the fixture fills them and single tests change one value
// in them to stand for a different computer.
const std::string ntVersionKey = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
const std::string processorKey = "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0";
// A device counts as the graphics card through its "Class" value. Tests turn it from "Display" to
// "Net" to make the card disappear while the rest of the key stays.
const std::string displayKey = "SYSTEM\\CurrentControlSet\\Enum\\PCI\\VEN_10DE&DEV_1B80\\4&1a2b3c4d&0&0008";

// Stands in for the window's table. Each call is kept twice: the arrays hold the latest text of a
// cell, and steps holds the order of the calls without their texts. A cell the check leaves alone
// keeps its earlier text, which several tests rely on.
class RecordedTable final : public CheckTableWriter {
public:
    // The user name's verdict is there from the start because the check writes none for that row;
    // the expected steps below contain no "verdict 2".
    RecordedTable() {
        values.fill(std::string(notFilledYet));
        verdicts.fill(std::string(notFilledYet));
        verdicts[rowIndex(userName)] = userNameVerdict;
    }

    void writeValue(CheckRow row, std::string_view text) override {
        values[rowIndex(row)] = text;
        steps.push_back("value " + std::to_string(rowIndex(row)));
    }
    void writeVerdict(CheckRow row, std::string_view text) override {
        verdicts[rowIndex(row)] = text;
        steps.push_back("verdict " + std::to_string(rowIndex(row)));
    }
    // Recorded as a step of its own, so that a test can see that the whole number is handed over
    // before the text of the speed row.
    void holdWholeMhz(std::int32_t mhz) override {
        wholeMhz = mhz;
        steps.push_back("MHz");
    }
    // Only notes the length and returns at once, so the tests do not wait.
    void pause(unsigned milliseconds) override { steps.push_back("pause " + std::to_string(milliseconds)); }

    std::array<std::string, checkRowCount> values;
    std::array<std::string, checkRowCount> verdicts;
    std::int32_t wholeMhz = 0;
    std::vector<std::string> steps;
};

// A computer on which every probe finds something. Tests change single fakes before calling run(),
// and the change takes effect because services reaches the fakes themselves.
class CompatibilityCheck : public testing::Test {
protected:
    CompatibilityCheck() {
        registry.setString(ntVersionKey, "ProductName", "Windows 10 Pro");
        // The product name still says Windows 10, but with this build the check shows "Windows 11
        // Pro".
        registry.setString(ntVersionKey, "CurrentBuildNumber", "22631");
        registry.setString(processorKey, "ProcessorNameString", "AMD Ryzen 7 5800X 8-Core Processor");
        registry.setString(displayKey, "Class", "Display");
        registry.setString(displayKey, "ParentIDPrefix", "5&3a4b5c6d&0");
        // A description in the driver file's form: the table shows only the part after the
        // semicolon.
        registry.setString(displayKey, "DeviceDesc", "@oem23.inf,%nvidia_dev.1b80%;NVIDIA GeForce GTX 1080");
        system.defaultLanguageId = 0x0407;
        system.languageNames = {{0x0407, "Deutsch"}};
        system.user = "Jürgen";
        // Shown as 17179 MB, so a megabyte is 1,000,000 bytes here; dividing by 1,048,576 would
        // give 16384.
        system.physicalMemoryBytes = 17'179'869'184;
        display.size = {1920, 1080};
        display.refreshRate = 75;
        // The readings differ by 2,394,500,000 ticks over the half second of the measurement.
        // Doubled, that is 4,789,000,000 a second, or 4789 MHz. The start of 1000 shows that the
        // difference counts, not the second reading alone.
        processor.counterReadings = {1000, 1000 + 2'394'500'000'000 / 1000};
    }

    // Works on the member table, so a second run() in the same test finds the texts of the first.
    // Tests read the member and not the returned copy, which is also what remains to them when the
    // check throws.
    RecordedTable run() {
        RunCompatibilityCheck(services, table);
        return table;
    }

    platform::FakeRegistry registry;
    platform::FakeSystemInformation system;
    platform::FakeDisplay display;
    platform::FakeProcessor processor;
    platform::FakeUserLocale locale;
    // Members are initialized in the order of their declaration, so this has to stay below the
    // five fakes it is built from.
    SystemServices services{registry, system, display, processor, locale};
    RecordedTable table;
};

TEST_F(CompatibilityCheck, FillsEveryValueAndJudgesTheRowsWithRules) {
    run();
    const std::array<std::string, checkRowCount> values = {
        "Windows 11 Pro",
        "Deutsch",
        "Jürgen",
        "17179 MB (Nur physikalischer speicher, echter wert liegt etwas höher)",
        "True Color (32-Bit Farbtiefe)",
        "1920 x 1080",
        "75HZ",
        "NVIDIA GeForce GTX 1080",
        "AMD Ryzen 7 5800X 8-Core Processor",
        "4789",
    };
    // Two cells are not results of the check: "Egal" for the user name and "Noch Leer" for the
    // graphics card were in the table before it ran.
    const std::array<std::string, checkRowCount> verdicts = {
        "Ja, Sollte Gehen;)", "WSprache Ist Egal", "Egal",      "Ja, Sollte Gehen;)", "Gut!",
        "Ja, Gut;)",          "Ja, Gut;)",         "Noch Leer", "Ja, Gut;)",          "Sollte gehen",
    };
    EXPECT_EQ(table.values, values);
    EXPECT_EQ(table.verdicts, verdicts);
    EXPECT_EQ(table.wholeMhz, 4789);
}

TEST_F(CompatibilityCheck, PausesAfterEachOfTheFirstSevenRowsAndJudgesLast) {
    run();
    // Rows 0 to 6 are each followed by a pause, rows 7 to 9 by none. The verdicts start only when
    // all values are written, and the processor's verdict (8) comes after the one for its speed
    // (9).
    const std::vector<std::string> steps = {
        "value 0",   "pause 100", "value 1",   "pause 100", "value 2",   "pause 100", "value 3",
        "pause 100", "value 4",   "pause 100", "value 5",   "pause 100", "value 6",   "pause 100",
        "value 7",   "value 8",   "MHz",       "value 9",   "verdict 0", "verdict 1", "verdict 3",
        "verdict 4", "verdict 5", "verdict 6", "verdict 9", "verdict 8",
    };
    EXPECT_EQ(table.steps, steps);
    EXPECT_EQ(processor.sleeps, (std::vector<unsigned>{500, 50})) << "only the measurement sleeps itself";
}

// 1,499,750,000 ticks in half a second make 2999.5 MHz. The table shows the fraction with the
// locale's separator, while the whole number drops it: 2999, where rounding would give 3000.
TEST_F(CompatibilityCheck, WritesTheFrequencyWithTheLocalesSeparator) {
    processor.counterReadings = {0, 1'499'750'000};
    locale.separator = ",";
    run();
    EXPECT_EQ(table.values[rowIndex(processorSpeed)], "2999,5");
    EXPECT_EQ(table.wholeMhz, 2999);
    // The readings are loaded again so that the second measurement has its own start and end.
    processor.counterReadings = {0, 1'499'750'000};
    locale.separator = ".";
    run();
    EXPECT_EQ(table.values[rowIndex(processorSpeed)], "2999.5");
    EXPECT_EQ(table.wholeMhz, 2999);
}

// Two kinds of missing data behave differently. Without a graphics card the cell is not written
// and keeps the earlier name, whereas an unreadable processor name is written as an empty text
// over the old one.
TEST_F(CompatibilityCheck, ASecondCheckWithoutGraphicsCardKeepsTheFirstOnesName) {
    run();
    registry.setString(displayKey, "Class", "Net");
    registry.setNonText(processorKey, "ProcessorNameString");
    system.user = "Gast";
    processor.counterReadings = {0, 750'000'000};
    run();
    EXPECT_EQ(table.values[rowIndex(graphicsCard)], "NVIDIA GeForce GTX 1080");
    EXPECT_EQ(table.values[rowIndex(userName)], "Gast") << "the other rows are written again";
    // The enumerator needs its full name here, because inside a test the fixture's member
    // processor hides the one brought in by using enum.
    EXPECT_EQ(table.values[rowIndex(CheckRow::processor)], "") << "also when empty";
    EXPECT_EQ(table.verdicts[rowIndex(processorSpeed)], "Sollte gehen");
    EXPECT_EQ(table.wholeMhz, 1500);
}

TEST_F(CompatibilityCheck, FirstCheckWithoutGraphicsCardLeavesTheCellAsItWas) {
    registry.setString(displayKey, "Class", "Net");
    run();
    EXPECT_EQ(table.values[rowIndex(graphicsCard)], "Noch Leer");
}

// Each wrong type has its own outcome: the Windows and processor names become empty, and the
// graphics card falls back to the description the display reports.
TEST_F(CompatibilityCheck, ValuesOfTheWrongTypeDoNotEndTheCheck) {
    registry.setNonText(ntVersionKey, "ProductName");
    registry.setNonText(displayKey, "DeviceDesc");
    registry.setNonText(processorKey, "ProcessorNameString");
    display.deviceDescription = "Primary Adapter";
    run();
    EXPECT_EQ(table.values[rowIndex(windowsVersion)], "");
    EXPECT_EQ(table.values[rowIndex(graphicsCard)], "Primary Adapter");
    EXPECT_EQ(table.values[rowIndex(CheckRow::processor)], "");
    EXPECT_EQ(table.values[rowIndex(processorSpeed)], "4789");
    // The verdict is still favourable although the name in the same row is empty; the build number
    // is still readable.
    EXPECT_EQ(table.verdicts[rowIndex(windowsVersion)], "Ja, Sollte Gehen;)");
}

TEST_F(CompatibilityCheck, AFailedMeasurementKeepsTheRowsWrittenBeforeAndTheEarlierVerdicts) {
    // One reading only: the measurement gets its start but no end, and throws.
    processor.counterReadings = {0};
    EXPECT_THROW(run(), std::runtime_error);
    EXPECT_EQ(table.values[rowIndex(CheckRow::processor)], "AMD Ryzen 7 5800X 8-Core Processor");
    EXPECT_EQ(table.values[rowIndex(processorSpeed)], "Noch Leer");
    // All verdicts are written after the measurement, so its failure leaves the whole column as it
    // was at the start.
    for (std::size_t row = 0; row < checkRowCount; ++row) {
        EXPECT_EQ(table.verdicts[row], row == rowIndex(userName) ? "Egal" : "Noch Leer") << "row " << row;
    }
    // The priorities have to be back at normal even though the measurement was left through an
    // exception.
    EXPECT_EQ(processor.priorities, (platform::PriorityState{platform::normalPriorityClass, 0}));
}

TEST_F(CompatibilityCheck, NoRefreshRateReadsAsSixty) {
    display.refreshRate = std::nullopt;
    run();
    EXPECT_EQ(table.values[rowIndex(refreshRate)], "60HZ");
}

} // namespace
} // namespace velmora::compat
