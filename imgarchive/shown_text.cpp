#include "imgarchive/shown_text.h"

#include "imgarchive/text_encoding.h"

#include <algorithm>
#include <cstdint>

namespace velmora::imgarchive {
namespace {

void appendEscaped(std::string& shown, unsigned char byte) {
    constexpr char digits[] = "0123456789ABCDEF";
    shown += "\\x";
    shown += digits[byte >> 4];
    shown += digits[byte & 0xF];
}

// Length of the UTF-8 sequence at the start of `text` (overlong forms, surrogates and values past
// U+10FFFF refused), or 0 when it is not one.
std::size_t sequenceLength(std::string_view text, char32_t& value) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        value = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        value = (value << 6) | (byte(i) & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    return length;
}

// Characters a terminal shows as nothing but that change how the text around them reads: byte-order
// marks and zero-width characters, and the marks, embeddings, overrides and isolates that turn the
// direction of the text after them (U+202E shows `gta3.img` as `gmi.3atg`).
bool invisible(char32_t value) {
    return value == 0x061C || (value >= 0x200B && value <= 0x200F) || (value >= 0x2028 && value <= 0x202E) ||
           (value >= 0x2060 && value <= 0x2064) || (value >= 0x2066 && value <= 0x206F) || value == 0xFEFF;
}

} // namespace

std::string shownName(std::string_view name) {
    std::string shown;
    shown.reserve(name.size());
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\') {
            shown += "\\\\";
        } else if (byte >= 0x20 && byte <= 0x7e) {
            shown += c;
        } else {
            appendEscaped(shown, byte);
        }
    }
    return shown;
}

std::string shownText(std::string_view utf8) {
    std::string shown;
    shown.reserve(utf8.size());
    while (!utf8.empty()) {
        char32_t value = 0;
        const std::size_t length = sequenceLength(utf8, value);
        const bool control = value < 0x20 || (value >= 0x7F && value <= 0x9F) || invisible(value);
        if (length == 0 || control) {
            // An escaped C1 or invisible character shows all its bytes, which tells it apart from other text.
            const std::size_t bytes = length == 0 ? 1 : length;
            for (std::size_t i = 0; i < bytes; ++i) {
                appendEscaped(shown, static_cast<unsigned char>(utf8[i]));
            }
            utf8.remove_prefix(bytes);
            continue;
        }
        shown.append(utf8.substr(0, length));
        utf8.remove_prefix(length);
    }
    return shown;
}

bool isUtf8(std::string_view text) {
    while (!text.empty()) {
        char32_t value = 0;
        const std::size_t length = sequenceLength(text, value);
        if (length == 0) {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
}

std::string shownExcerpt(std::string_view utf8, std::size_t characters) {
    std::size_t end = 0;
    for (std::size_t taken = 0; end < utf8.size() && taken < characters; ++taken) {
        char32_t value = 0;
        end += std::max<std::size_t>(1, sequenceLength(utf8.substr(end), value));
    }
    if (end == utf8.size()) {
        return shownText(utf8);
    }
    return shownText(utf8.substr(0, end)) + "… (" + std::to_string(utf8.size()) + " Bytes)";
}

std::string shownGivenName(std::string_view name) {
    if (name.size() <= longestShownWord) {
        return shownName(name);
    }
    return shownName(name.substr(0, longestShownWord)) + "… (" + std::to_string(name.size()) + " Bytes)";
}

std::string shownPath(const std::filesystem::path& path) {
    return shownExcerpt(displayText(path), longestShownPath);
}

} // namespace velmora::imgarchive
