/*
 * Builds archives and other test files byte by byte. Records are laid out by chainOf or
 * versionTwoChain; the two writers then size a buffer to the furthest record, fill each record's
 * sectors and add the directory, in front of the data for version 2 and in a .dir file beside it
 * for version 1. Contents depend only on an entry's name and sector count, so a test can compute
 * what it expects without reading the archive. Record lists are not checked, which lets tests
 * write broken archives on purpose. Files that cannot be read or written throw.
 */
#include "tests/imgarchive/archive_builder.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <stdexcept>

namespace velmora::imgarchive::testing {
namespace {

unsigned seedOf(const std::string& name) {
    unsigned seed = 7;
    for (const char c : name) {
        // For "a" this gives 7 * 31 + 97 = 314. Overflow simply wraps, and the cast gives bytes
        // above 127 the same value whether char is signed or not. Letter case counts, so "a.dff"
        // and "A.dff" get different contents.
        seed = seed * 31 + static_cast<unsigned char>(c);
    }
    return seed;
}

std::uint64_t dataEnd(const std::vector<Record>& records, std::uint64_t atLeast) {
    std::uint64_t end = atLeast;
    for (const Record& record : records) {
        end = std::max(end, record.end() * sectorBytes);
    }
    return end;
}

void fillRecords(Bytes& data, const std::vector<Record>& records) {
    for (const Record& record : records) {
        const Bytes content = storedContent(record.name.str(), record.size);
        // The copy does not check the buffer's length; the writers size it with dataEnd first.
        // Where records overlap, the later one in the list overwrites the earlier.
        std::ranges::copy(content, data.begin() + static_cast<std::ptrdiff_t>(record.offset * sectorBytes));
    }
}

Bytes encodedRecords(ArchiveVersion version, const std::vector<Record>& records) {
    Bytes bytes(records.size() * recordBytes);
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Each record is encoded into its own slice: with 32 bytes a record, number 2 fills bytes
        // 64 to 95.
        encodeRecord(version, records[i], std::span(bytes).subspan(i * recordBytes, recordBytes));
    }
    return bytes;
}

} // namespace

TempFolder::TempFolder() {
    // Clock and random number together keep the folders of tests running at the same time apart.
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    path_ = std::filesystem::temp_directory_path() /
            ("velmora-img-" + std::to_string(stamp) + "-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // A destructor must not throw, so a folder that cannot be removed is left behind silently.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Bytes patterned(std::size_t length, unsigned seed) {
    Bytes bytes(length);
    unsigned state = seed * 2654435761u + 1;
    for (std::uint8_t& byte : bytes) {
        // Unsigned arithmetic wraps, so a seed gives the same bytes on each run, and a shorter
        // result is the beginning of a longer one with the same seed.
        state = state * 1103515245u + 12345u;
        // Takes bits 16 to 23, because the lowest bits of such a generator repeat after very few
        // steps.
        byte = static_cast<std::uint8_t>(state >> 16);
    }
    return bytes;
}

Bytes storedContent(const std::string& name, std::uint32_t sectors) {
    return patterned(static_cast<std::size_t>(sectors * sectorBytes), seedOf(name));
}

std::vector<Record> chainOf(const std::vector<std::pair<std::string, std::uint32_t>>& entries,
                            std::uint32_t firstSector) {
    std::vector<Record> records;
    std::uint32_t next = firstSector;
    for (const auto& [name, size] : entries) {
        // Sizes 1, 2, 3 from sector 1 give the offsets 1, 2 and 4. An entry of size 0 shares its
        // offset with the one after it.
        records.push_back({name, next, size});
        next += size;
    }
    return records;
}

std::vector<Record> versionTwoChain(const std::vector<std::pair<std::string, std::uint32_t>>& entries) {
    return chainOf(entries, static_cast<std::uint32_t>(directorySectors(entries.size())));
}

std::string numberedName(const std::string& stem, std::size_t number, const std::string& extension) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a chain of + here.
    std::string name = stem;
    name += std::to_string(number);
    name += extension;
    return name;
}

Layout fullFirstSector() {
    Layout entries;
    for (std::uint32_t i = 0; i < 63; ++i) {
        entries.emplace_back(numberedName("e", i, ".dff"), 1 + i % 3);
    }
    return entries;
}

void writeVersionTwo(const std::filesystem::path& img, const std::vector<Record>& records) {
    // The directory's sectors are the least length, so the directory fits even when there are no
    // records or none reaches that far.
    Bytes data(static_cast<std::size_t>(dataEnd(records, directorySectors(records.size()) * sectorBytes)));
    fillRecords(data, records);
    Bytes directory = encodeVersionTwoHeader(static_cast<std::uint32_t>(records.size()));
    const Bytes encoded = encodedRecords(ArchiveVersion::v2, records);
    directory.insert(directory.end(), encoded.begin(), encoded.end());
    // Copied in after the contents, so the directory wins wherever a record claims its sectors.
    std::ranges::copy(directory, data.begin());
    writeBytes(img, data);
}

void writeVersionOne(const std::filesystem::path& img, const std::vector<Record>& records) {
    Bytes data(static_cast<std::size_t>(dataEnd(records, 0)));
    fillRecords(data, records);
    writeBytes(img, data);
    // replace_extension changes the path it is called on, hence the copy of img.
    writeBytes(std::filesystem::path(img).replace_extension(".dir"),
               encodedRecords(ArchiveVersion::v1, records));
}

void writeBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write test file " + path.string());
    }
}

Bytes readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read test file " + path.string());
    }
    // The stream buffer iterators deliver raw bytes, whitespace included; an empty file gives an
    // empty result.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes utf16WithMark(std::string_view utf8, bool bigEndian) {
    Bytes bytes = bigEndian ? Bytes{0xFE, 0xFF} : Bytes{0xFF, 0xFE};
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        auto unit = static_cast<std::uint8_t>(utf8[i]);
        if (unit >= 0x80) {
            // Joins a two-byte sequence and steps over its second byte: C3 9F becomes (3 << 6) |
            // 1F = DF. The result fits into one byte only for the lead bytes C2 and C3, which
            // cover Latin-1.
            unit = static_cast<std::uint8_t>(((unit & 0x1F) << 6) |
                                             (static_cast<std::uint8_t>(utf8[++i]) & 0x3F));
        }
        // The high byte is 0 for all these letters: "A" becomes 41 00, or 00 41 in big-endian
        // order.
        bytes.insert(bytes.end(), bigEndian ? std::initializer_list<std::uint8_t>{0, unit}
                                            : std::initializer_list<std::uint8_t>{unit, 0});
    }
    return bytes;
}

} // namespace velmora::imgarchive::testing
