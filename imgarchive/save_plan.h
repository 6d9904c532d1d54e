#pragma once
// Where a save puts what changed, decided before anything is written.
//
// New and replacing entries are always appended after the last used sector, in directory order at the
// end of the directory, so that they form one contiguous chain; data the current directory still uses is
// never overwritten. The record of a replaced entry stays where it is but becomes a free-space record
// (a name without a dot, which the game skips) over its old sectors, so neither neighbour's chain points
// into the gap. When the directory outgrows its sectors, the entries in the way are copied to the end as
// well and their records become empty free-space records. A free-space record of size 0 also separates
// the appended chain from the record before it when that one does not end where the appended data begins.

#include "imgarchive/directory_image.h"
#include "imgarchive/journal.h"
#include "imgarchive/name_index.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora::imgarchive {

// An imported file waiting for the save: either still open, so that the save copies it straight from
// there (nothing of it is held in memory, where every fresh page costs a fault), or read into memory
// once too many files are open.
struct PendingEntry {
    std::string name;
    std::uint64_t length = 0; // the file's bytes, not padded
    std::unique_ptr<File> source;
    std::filesystem::path path;
    ReadBuffer content; // without `source`: best padded to whole sectors already, then written without a copy

    std::uint64_t paddedLength() const { return sectorsFor(length) * sectorBytes; }
};

// The bytes point into the pending entries or into the plan's own storage, so the plan is only good
// while the entries it was made from are unchanged. A write from an open import has no bytes here: they
// are its file's, zero-padded to `length`.
struct PlannedWrite {
    FileRole file = FileRole::data;
    std::uint64_t offset = 0;
    std::span<const std::uint8_t> bytes;
    const PendingEntry* from = nullptr;
    std::uint64_t length = 0;

    std::uint64_t end() const { return offset + length; }
};

struct SavePlan {
    DirectoryImage result;
    std::vector<PlannedWrite> writes;
    std::vector<Bytes> storage; // directory records and moved entries
};

using EntryReader = std::function<Bytes(const Record&)>;

// `current` must obey the reading rules, and `currentNames` index it; `result` obeys the rules too. The
// records in `removed` become free space.
// `readEntry` fetches the bytes of an entry that has to move out of the directory's way. Throws ArchiveError
// when the result would reach 4 GiB.
SavePlan planSave(const DirectoryImage& current, const NameIndex& currentNames,
                  const std::vector<PendingEntry>& pending, const std::vector<std::size_t>& removed,
                  const EntryReader& readEntry);

// The first sector after the file and after every record that holds data: where appended data goes.
std::uint64_t appendSector(const DirectoryImage& image);

// `content` padded with zeros to whole sectors.
Bytes padToSectors(std::span<const std::uint8_t> content);
// The same in place: entries read from an archive are whole sectors already, and a rebuild would
// otherwise copy every byte of it once more.
Bytes padToSectors(Bytes&& content);

} // namespace velmora::imgarchive
