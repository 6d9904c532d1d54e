#pragma once
// The running system's version family, language, user and memory, as Windows reports them.

#include "platform/system_information.h"

namespace velmora::platform {

class Win32SystemInformation final : public SystemInformation {
public:
    // Throws std::system_error when the system cannot report its version.
    std::uint32_t platformId() const override;
    std::uint16_t systemDefaultLanguageId() const override;
    std::string languageName(std::uint16_t languageId) const override;
    std::string userName() const override;
    // Throws std::system_error when the system cannot report its memory.
    std::uint64_t totalPhysicalMemoryBytes() const override;
};

} // namespace velmora::platform
