/*
 * Answers each query from a public field at the moment of the call, so a test can change a fact
 * between two calls.
 */
#pragma once
// System facts that are whatever the test sets.

#include "platform/system_information.h"

#include <cstdint>
#include <map>
#include <string>

namespace velmora::platform {

class FakeSystemInformation final : public SystemInformation {
public:
    std::uint32_t platform = platformWindowsNt;
    // The default has its entry in languageNames; a test that sets another id must add a name for
    // it, or languageName returns an empty string.
    std::uint16_t defaultLanguageId = 0x0407;
    std::map<std::uint16_t, std::string> languageNames{{0x0407, "Deutsch (Deutschland)"}};
    std::string user = "Spieler";
    std::uint64_t physicalMemoryBytes = 8'000'000'000;

    std::uint32_t platformId() const override { return platform; }
    std::uint16_t systemDefaultLanguageId() const override { return defaultLanguageId; }
    std::string languageName(std::uint16_t languageId) const override {
        const auto found = languageNames.find(languageId);
        // An unknown id gives an empty string, not an error.
        return found == languageNames.end() ? std::string() : found->second;
    }
    std::string userName() const override { return user; }
    std::uint64_t totalPhysicalMemoryBytes() const override { return physicalMemoryBytes; }
};

} // namespace velmora::platform
