#pragma once
// The facts about the computer that the compatibility check shows. Every text is UTF-8; a probe that
// finds nothing returns an empty text and reports no error of its own. None of them keeps state.

#include "platform/display.h"
#include "platform/processor.h"
#include "platform/registry.h"
#include "platform/system_information.h"

#include <cstdint>
#include <string>

namespace velmora::compat {

// The product name of the Windows version ("Windows 11 Pro"), "Windows 3.1" for Win32s.
std::string GetWindowsVersionText(const platform::SystemInformation& system, platform::Registry& registry);
// The display name of the system's default language, cut to 49 UTF-16 units.
std::string GetSystemLanguageText(const platform::SystemInformation& system);
std::string GetUserNameText(const platform::SystemInformation& system);
// The colour depth of the screen in German words; empty for a depth the table does not name.
std::string GetColorDepthText(const platform::Display& display);
// The graphics adapter's name from the display-class device keys of the PCI bus, or else the primary
// display device's description.
std::string FindGraphicsCardName(const platform::SystemInformation& system, platform::Registry& registry,
                                 const platform::Display& display);
// The first processor's name as the system records it; empty for Win32s.
std::string GetProcessorNameText(const platform::SystemInformation& system, platform::Registry& registry);

struct ProcessorSpeed {
    double mhz = 0;
    std::int32_t wholeMhz = 0; // mhz with its fraction cut off

    friend bool operator==(const ProcessorSpeed&, const ProcessorSpeed&) = default;
};

// Counts the time-stamp counter's ticks over half a second at raised priority. The priorities in force
// before are put back afterwards, also when the measurement throws.
ProcessorSpeed MeasureProcessorSpeed(platform::Processor& processor);

} // namespace velmora::compat
