// The probes that only ask the system: language, user and colour depth.

#include "compat/system_probes.h"

#include <cstddef>

namespace velmora::compat {

namespace {

// The language name is read into 50 UTF-16 units, the terminating zero included.
constexpr std::size_t languageNameUnits = 49;

// The longest start of a UTF-8 text that fits into `units` UTF-16 units, whole characters only.
std::string cutToUtf16Units(std::string text, std::size_t units) {
    std::size_t used = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::size_t needed = bytes == 4 ? 2 : 1; // beyond the basic plane: a surrogate pair
        if (used + needed > units) {
            text.resize(at);
            break;
        }
        used += needed;
        at += bytes;
    }
    return text;
}

struct ColorDepthName {
    int bitsPerPixel;
    const char* text;
};

constexpr ColorDepthName colorDepthNames[] = {
    {4, "16 Farben (4-Bit Farbtiefe)"},    {8, "256 Farben (8-Bit Farbtiefe)"},
    {16, "64k Farben (16-Bit Farbtiefe)"}, {24, "16M Farben (24-Bit Farbtiefe)"},
    {32, "True Color (32-Bit Farbtiefe)"},
};

} // namespace

std::string GetSystemLanguageText(const platform::SystemInformation& system) {
    return cutToUtf16Units(system.languageName(system.systemDefaultLanguageId()), languageNameUnits);
}

std::string GetUserNameText(const platform::SystemInformation& system) {
    return system.userName();
}

std::string GetColorDepthText(const platform::Display& display) {
    const int bits = display.bitsPerPixel();
    for (const ColorDepthName& name : colorDepthNames) {
        if (name.bitsPerPixel == bits) {
            return name.text;
        }
    }
    return {};
}

} // namespace velmora::compat
