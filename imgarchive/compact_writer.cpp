/*
 * Lays the entries' contents end to end, each padded to whole sectors, and builds the directory
 * from the offsets and sizes this gives. Contents go out first, one entry in memory at a time. The
 * directory follows in a single write, at the front of the data file for version 2 and into its
 * own file for version 1.
 */
#include "imgarchive/compact_writer.h"

#include "imgarchive/archive_error.h"
#include "imgarchive/save_plan.h"

namespace velmora::imgarchive {

std::vector<Record> writeCompactArchive(ArchiveVersion version, const std::vector<std::string>& names,
                                        const ContentSource& content, File& data, File* directory) {
    std::vector<Record> records;
    records.reserve(names.size());
    // Version 2 keeps its directory in front of the contents, so its sectors are set aside before
    // the first entry; version 1 data starts at sector 0.
    std::uint64_t next = version == ArchiveVersion::v2 ? directorySectors(names.size()) : 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Bytes padded = padToSectors(content(i));
        data.write(next * sectorBytes, padded);
        const std::uint64_t size = padded.size() / sectorBytes;
        records.push_back({names[i], static_cast<std::uint32_t>(next), static_cast<std::uint32_t>(size)});
        next += size;
        // Tested on the sector behind the entry, so an entry may end exactly at the limit. It also
        // keeps `next` small enough for the 32-bit offset of the following record.
        if (next > fourGiBSector) {
            throw ArchiveError(
                "Die Einträge passen nicht unter die Grenze von 4 GiB, die das Spiel lesen kann");
        }
    }
    Bytes table = version == ArchiveVersion::v2
                      ? encodeVersionTwoHeader(static_cast<std::uint32_t>(names.size()))
                      : Bytes{};
    const std::size_t recordsAt = table.size();
    table.resize(recordsAt + records.size() * recordBytes);
    for (std::size_t i = 0; i < records.size(); ++i) {
        encodeRecord(version, records[i], std::span(table).subspan(recordsAt + i * recordBytes, recordBytes));
    }
    File& tableFile = version == ArchiveVersion::v2 ? data : *directory;
    tableFile.write(0, table);
    // An archive without data still needs its directory sectors to be read as one.
    data.truncate(next * sectorBytes);
    data.flush();
    if (directory != nullptr) {
        directory->flush();
    }
    return records;
}

} // namespace velmora::imgarchive
