/*
 * Converts UTF-8 to single bytes one sequence at a time, collecting every sequence that does not
 * fit, so a caller learns all of them from one call.
 */
#include "platform/fake/fake_text_encoding.h"

#include <cstdint>

namespace velmora::platform {

namespace {

// Bytes in the UTF-8 sequence that starts with `lead`.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    return 4;
}

} // namespace

AnsiText FakeTextEncoding::toAnsi(std::string_view utf8) {
    AnsiText result{.ok = true, .bytes = {}, .unrepresentable = {}};
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const std::size_t length = sequenceLength(lead);
        // substr stops at the end of the text, so a sequence cut short there comes out shorter
        // than length and counts as unrepresentable.
        const std::string_view sequence = utf8.substr(at, length);
        at += length;
        if (length == 1) {
            result.bytes += sequence;
        } else if (length == 2 && lead <= 0xC3 && sequence.size() == 2) {
            const auto trail = static_cast<unsigned char>(sequence[1]);
            // "ü" is C3 BC: 0x03 shifted by 6 gives 0xC0, and with 0x3C it makes 0xFC. A lead
            // above 0xC3 would pass 0xFF.
            result.bytes += static_cast<char>(((lead & 0x1F) << 6) | (trail & 0x3F));
        } else {
            result.ok = false;
            result.unrepresentable += sequence;
        }
    }
    // The result is all or nothing: no partly converted text is handed out.
    if (!result.ok)
        result.bytes.clear();
    return result;
}

} // namespace velmora::platform
