/*
 * Gathers the facts in the order of the table's rows, shows each as soon as it is known, and
 * collects in one JudgedFacts those the verdicts depend on. The judging comes after the last
 * probe, so it works on the complete set.
 */
#include "compat/compatibility_check.h"

#include "compat/row_texts.h"
#include "compat/system_probes.h"
#include "compat/verdicts.h"

namespace velmora::compat {

namespace {

// Milliseconds. Seven rows are followed by this pause, so it adds 700 ms to a check.
constexpr unsigned pauseBetweenRows = 100;

} // namespace

void RunCompatibilityCheck(const SystemServices& services, CheckTableWriter& table) {
    // Read once, so the judged megabytes and the text shown come from the same figure.
    const std::uint64_t memoryBytes = services.system.totalPhysicalMemoryBytes();
    JudgedFacts facts;

    facts.windowsText = GetWindowsVersionText(services.system, services.registry);
    table.writeValue(CheckRow::windowsVersion, facts.windowsText);
    table.pause(pauseBetweenRows);

    facts.languageText = GetSystemLanguageText(services.system);
    table.writeValue(CheckRow::language, facts.languageText);
    table.pause(pauseBetweenRows);

    table.writeValue(CheckRow::userName, GetUserNameText(services.system));
    table.pause(pauseBetweenRows);

    facts.memoryMegabytes = memoryMegabytes(memoryBytes);
    table.writeValue(CheckRow::memory, memoryText(memoryBytes));
    table.pause(pauseBetweenRows);

    facts.colorDepthText = GetColorDepthText(services.display);
    table.writeValue(CheckRow::colorDepth, facts.colorDepthText);
    table.pause(pauseBetweenRows);

    const platform::ScreenSize screen = services.display.screenSize();
    facts.screenWidth = screen.width;
    table.writeValue(CheckRow::resolution, resolutionText(screen));
    table.pause(pauseBetweenRows);

    table.writeValue(CheckRow::refreshRate, refreshRateText(services.display.refreshRateHz()));
    table.pause(pauseBetweenRows);

    const std::string graphicsCard =
        FindGraphicsCardName(services.system, services.registry, services.display);
    // Other rows are written even when their text is empty, which blanks the cell.
    if (!graphicsCard.empty()) {
        table.writeValue(CheckRow::graphicsCard, graphicsCard);
    }

    table.writeValue(CheckRow::processor, GetProcessorNameText(services.system, services.registry));

    // No pause surrounds this row: the measurement itself sleeps 500 ms and then 50 ms.
    const ProcessorSpeed speed = MeasureProcessorSpeed(services.processor);
    facts.wholeMhz = speed.wholeMhz;
    // The table keeps the truncated number that is judged, while the cell shows the untruncated
    // one: 2999.7 is held as 2999.
    table.holdWholeMhz(speed.wholeMhz);
    table.writeValue(CheckRow::processorSpeed, frequencyText(speed.mhz, services.locale.decimalSeparator()));

    for (const Verdict& verdict : judge(facts)) {
        table.writeVerdict(verdict.row, verdict.text);
    }
}

} // namespace velmora::compat
