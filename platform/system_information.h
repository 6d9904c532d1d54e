#pragma once
// Facts about the running system that the compatibility check shows: version family, language, user and
// memory. Texts are UTF-8.

#include <cstdint>
#include <string>

namespace velmora::platform {

// The version family as the system reports it (dwPlatformId).
enum PlatformId : std::uint32_t {
    platformWin32s = 0,
    platformWindows9x = 1,
    platformWindowsNt = 2,
};

class SystemInformation {
public:
    virtual ~SystemInformation() = default;
    virtual std::uint32_t platformId() const = 0;
    // The system-wide default language (not the user's), as a Windows language id.
    virtual std::uint16_t systemDefaultLanguageId() const = 0;
    // The display name of a language id in the system's own words ("Deutsch (Deutschland)"); empty when
    // the system knows no name for it.
    virtual std::string languageName(std::uint16_t languageId) const = 0;
    // The name of the user who runs the program; empty when the system cannot tell it.
    virtual std::string userName() const = 0;
    // The installed physical memory in bytes, counted over 64 bits.
    virtual std::uint64_t totalPhysicalMemoryBytes() const = 0;
};

} // namespace velmora::platform
