#include "ui/jpeg_size.h"

namespace velmora::ui {

namespace {

std::optional<int> readByte(std::istream& in) {
    const int c = in.get();
    if (c == std::istream::traits_type::eof())
        return std::nullopt;
    return c;
}

std::optional<int> readWord(std::istream& in) {
    const auto high = readByte(in);
    const auto low = readByte(in);
    if (!high || !low)
        return std::nullopt;
    return *high << 8 | *low;
}

// The start-of-frame markers of every coding (baseline, extended, progressive, lossless, arithmetic);
// C4, C8 and CC in their range are tables and extensions.
bool startsFrame(int marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers without a length: the restart markers and TEM.
bool standsAlone(int marker) {
    return (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01;
}

} // namespace

std::optional<Size> jpegSize(std::istream& in) {
    if (readByte(in) != 0xFF || readByte(in) != 0xD8)
        return std::nullopt;
    for (;;) {
        if (readByte(in) != 0xFF)
            return std::nullopt;
        std::optional<int> marker = readByte(in);
        while (marker == 0xFF) // fill bytes before a marker
            marker = readByte(in);
        if (!marker || *marker == 0xD9 || *marker == 0xDA)
            return std::nullopt; // the picture's end or its data, before any frame header
        if (standsAlone(*marker))
            continue;
        const auto length = readWord(in);
        if (!length || *length < 2)
            return std::nullopt;
        if (startsFrame(*marker)) {
            const auto precision = readByte(in);
            const auto height = readWord(in);
            const auto width = readWord(in);
            if (!precision || !height || !width)
                return std::nullopt;
            return Size{*width, *height};
        }
        if (!in.seekg(*length - 2, std::ios::cur))
            return std::nullopt;
    }
}

} // namespace velmora::ui
