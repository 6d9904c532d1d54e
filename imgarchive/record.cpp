/*
 * Converts directory records between their 32 bytes on disk and the Record in memory. In both
 * directions the offset sits at byte 0, the size at byte 4 and the name at byte 8; only the size
 * field depends on the version. RecordName's length limit keeps the encoder's name copy inside the
 * record.
 */
#include "imgarchive/record.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace velmora::imgarchive {
namespace {

constexpr std::size_t nameAt = 8;

} // namespace

RecordName::RecordName(std::string_view text) {
    if (text.size() > longestName) {
        throw std::length_error("record name longer than 23 bytes");
    }
    std::ranges::copy(text, bytes_.begin());
    length_ = static_cast<std::uint8_t>(text.size());
}

Record decodeRecord(ArchiveVersion version, std::span<const std::uint8_t> bytes) {
    Record record;
    record.offset = readLittleEndian<std::uint32_t>(bytes, 0);
    if (version == ArchiveVersion::v2) {
        const auto streamingSize = readLittleEndian<std::uint16_t>(bytes, 4);
        const auto sizeInArchive = readLittleEndian<std::uint16_t>(bytes, 6);
        record.size = sizeInArchive != 0 ? sizeInArchive : streamingSize;
    } else {
        record.size = readLittleEndian<std::uint32_t>(bytes, 4);
    }
    // The game ends every name at byte 23 whatever follows.
    const auto name = bytes.subspan(nameAt, longestName);
    // Without a zero byte the search stops at the end of the span, so a full 23-byte name is kept
    // whole.
    const auto end = std::find(name.begin(), name.end(), std::uint8_t{0});
    record.name = std::string_view(reinterpret_cast<const char*>(name.data()),
                                   static_cast<std::size_t>(end - name.begin()));
    return record;
}

void encodeRecord(ArchiveVersion version, const Record& record, std::span<std::uint8_t> into) {
    // Zeroing first pads the name and leaves version 2's bytes 6 and 7 at 0, so decodeRecord takes
    // the size from bytes 4 and 5.
    std::fill(into.begin(), into.begin() + recordBytes, std::uint8_t{0});
    writeLittleEndian(into, 0, record.offset);
    if (version == ArchiveVersion::v2) {
        // Only 16 bits are stored: 65535 survives, 65536 would become 0.
        writeLittleEndian(into, 4, static_cast<std::uint16_t>(record.size));
    } else {
        writeLittleEndian(into, 4, record.size);
    }
    const std::string_view name = record.name;
    std::memcpy(into.data() + nameAt, name.data(), name.size());
}

Bytes encodeVersionTwoHeader(std::uint32_t count) {
    Bytes header{'V', 'E', 'R', '2'};
    appendLittleEndian(header, count);
    return header;
}

} // namespace velmora::imgarchive
