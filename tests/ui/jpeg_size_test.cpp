// The size a JPEG declares, read from its headers: the frame header after segments of every kind, and the
// streams that have none to read.

#include "ui/jpeg_size.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

namespace velmora::ui {
namespace {

std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

const std::string start = bytes({0xFF, 0xD8});
// A segment with `payload` bytes of content after its length.
std::string segment(int marker, std::size_t payload) {
    const std::size_t length = payload + 2;
    return bytes({0xFF, marker, int(length >> 8), int(length & 0xFF)}) + std::string(payload, '\x11');
}
// A frame header of the given coding for a picture of 12000 x 9000.
std::string frame(int marker) {
    return bytes({0xFF, marker, 0x00, 0x11, 0x08, 0x23, 0x28, 0x2E, 0xE0, 0x03}) + std::string(9, '\x01');
}

struct JpegCase {
    const char* name;
    std::string stream;
    std::optional<Size> size;
};

TEST(JpegSize, ReadsTheFrameHeaderPastEverythingBeforeIt) {
    const JpegCase cases[] = {
        {"baseline", start + frame(0xC0), Size{12000, 9000}},
        {"progressive", start + frame(0xC2), Size{12000, 9000}},
        {"after a large Exif block and tables",
         start + segment(0xE0, 14) + segment(0xE1, 60000) + segment(0xDB, 65) + segment(0xC4, 30) +
             frame(0xC0),
         Size{12000, 9000}},
        {"after fill bytes and a restart marker", start + bytes({0xFF, 0xFF, 0xFF, 0xD0}) + frame(0xC1),
         Size{12000, 9000}},
        {"tables are not frames", start + segment(0xC4, 4) + segment(0xCC, 2) + frame(0xC9),
         Size{12000, 9000}},
        {"no JPEG", "\x89PNG\r\n\x1a\n" + std::string(20, '\0'), std::nullopt},
        {"empty", "", std::nullopt},
        {"cut off in the frame header", start + frame(0xC0).substr(0, 7), std::nullopt},
        {"cut off in a segment before it", start + segment(0xE1, 100).substr(0, 50), std::nullopt},
        {"data before any frame header", start + segment(0xDA, 6) + frame(0xC0), std::nullopt},
        {"a length below its own size", start + bytes({0xFF, 0xE0, 0x00, 0x01}) + frame(0xC0), std::nullopt},
        {"garbage between segments", start + segment(0xE0, 4) + "x" + frame(0xC0), std::nullopt},
    };
    for (const JpegCase& c : cases) {
        std::istringstream in(c.stream);
        EXPECT_EQ(jpegSize(in), c.size) << c.name;
    }
}

} // namespace
} // namespace velmora::ui
