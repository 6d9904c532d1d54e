#include "imgarchive/record.h"

#include <algorithm>
#include <cstring>

namespace velmora::imgarchive {
namespace {

constexpr std::size_t nameAt = 8;

} // namespace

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
    const auto end = std::find(name.begin(), name.end(), std::uint8_t{0});
    record.name.assign(name.begin(), end);
    return record;
}

void encodeRecord(ArchiveVersion version, const Record& record, std::span<std::uint8_t> into) {
    std::fill(into.begin(), into.begin() + recordBytes, std::uint8_t{0});
    writeLittleEndian(into, 0, record.offset);
    if (version == ArchiveVersion::v2) {
        writeLittleEndian(into, 4, static_cast<std::uint16_t>(record.size));
    } else {
        writeLittleEndian(into, 4, record.size);
    }
    std::memcpy(into.data() + nameAt, record.name.data(), std::min(record.name.size(), longestName));
}

Bytes encodeVersionTwoHeader(std::uint32_t count) {
    Bytes header{'V', 'E', 'R', '2'};
    appendLittleEndian(header, count);
    return header;
}

} // namespace velmora::imgarchive
