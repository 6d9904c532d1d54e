#pragma once
// The archive's directory records and the format's fixed numbers.

#include "imgarchive/bytes.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace velmora::imgarchive {

enum class ArchiveVersion { v1, v2 };

inline constexpr std::uint64_t sectorBytes = 2048;
inline constexpr std::uint64_t recordBytes = 32;
inline constexpr std::uint64_t versionTwoHeaderBytes = 8;
inline constexpr std::uint32_t largestEntrySectors = 65535;
// The game reads `offset × 2048` as a 32-bit number: nothing may lie at or past this sector.
inline constexpr std::uint64_t fourGiBSector = (std::uint64_t{1} << 32) / sectorBytes;
inline constexpr std::size_t longestName = 23;

// A record's name as the game sees it: at most 23 bytes, held in place. A directory in memory then costs
// what it costs on disk, 32 bytes a record, with no allocation per name.
class RecordName {
public:
    constexpr RecordName() = default;
    // Throws std::length_error for more than 23 bytes: names are checked before they become records.
    RecordName(std::string_view text);
    RecordName(const char* text)
        : RecordName(std::string_view(text)) {}
    RecordName(const std::string& text)
        : RecordName(std::string_view(text)) {}

    std::string_view view() const { return {bytes_.data(), length_}; }
    operator std::string_view() const { return view(); }
    std::string str() const { return std::string(view()); }
    std::size_t size() const { return length_; }
    bool empty() const { return length_ == 0; }

    // Bytes past the length are always zero, so the whole array compares.
    friend bool operator==(const RecordName& a, const RecordName& b) {
        return a.length_ == b.length_ && a.bytes_ == b.bytes_;
    }
    friend bool operator==(const RecordName& a, std::string_view b) { return a.view() == b; }

private:
    std::array<char, longestName> bytes_{};
    std::uint8_t length_ = 0;
};

// One directory record. Offset and size are in sectors; for version 2 the size is the one the game uses
// (the "size in archive" field when it is non-zero).
struct Record {
    RecordName name;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;

    std::uint64_t end() const { return std::uint64_t{offset} + size; }
    // Compared as the 32 bytes it is: a save compares every record of a directory with its old state.
    friend bool operator==(const Record& a, const Record& b) {
        return std::memcmp(&a, &b, sizeof(Record)) == 0;
    }
};
static_assert(std::has_unique_object_representations_v<Record>, "no padding, so memcmp compares the values");
static_assert(sizeof(Record) == recordBytes, "a record in memory costs what it costs on disk");

constexpr std::uint64_t sectorsFor(std::uint64_t bytes) {
    return (bytes + sectorBytes - 1) / sectorBytes;
}

// Where the directory's records start in the directory file (the archive itself for version 2).
constexpr std::uint64_t firstRecordAt(ArchiveVersion version) {
    return version == ArchiveVersion::v2 ? versionTwoHeaderBytes : 0;
}

// Sectors at the start of a version 2 archive taken by its header and `count` records.
constexpr std::uint64_t directorySectors(std::uint64_t count) {
    return sectorsFor(versionTwoHeaderBytes + recordBytes * count);
}

Record decodeRecord(ArchiveVersion version, std::span<const std::uint8_t> bytes);
void encodeRecord(ArchiveVersion version, const Record& record, std::span<std::uint8_t> into);
Bytes encodeVersionTwoHeader(std::uint32_t count);

} // namespace velmora::imgarchive
