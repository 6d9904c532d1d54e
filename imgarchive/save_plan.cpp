/*
 * Computes the new directory and the writes of a save without writing anything to the archive.
 * planSave frees removed and replaced records in a copy of the directory, moves entries out of a
 * growing directory's way, then hands out sectors at the end and encodes the records that differ.
 * The helpers share that copy, the set of changed indices and the plan's storage. Records are
 * overwritten in place and never erased, so an index from the name index stays valid, and new
 * records are added only after the indexed changes are done.
 */
#include "imgarchive/save_plan.h"

#include "imgarchive/archive_error.h"
#include "imgarchive/entry_name.h"

#include <algorithm>
#include <set>

namespace velmora::imgarchive {
namespace {

struct Appended {
    RecordName name;
    std::span<const std::uint8_t> padded; // empty for an open import
    const PendingEntry* from = nullptr;
    std::uint64_t length = 0;
};

// The span has to survive later growth of `storage`, which moves the Bytes objects; that relies on
// a moved Bytes keeping its buffer, as a std::vector does.
std::span<const std::uint8_t> kept(Bytes bytes, std::vector<Bytes>& storage) {
    storage.push_back(std::move(bytes));
    return storage.back();
}

Appended appendedImport(const PendingEntry& entry, std::vector<Bytes>& storage) {
    if (entry.source) {
        return {entry.name, {}, &entry, entry.paddedLength()};
    }
    // Content that already fills whole sectors is referred to where it lies, so the entry must
    // outlive the plan; empty content takes this path too and gives length 0.
    const auto padded = entry.content.size() % sectorBytes == 0 ? std::span<const std::uint8_t>(entry.content)
                                                                : kept(padToSectors(entry.content), storage);
    return {entry.name, padded, nullptr, padded.size()};
}

// planSave divides the length by the sector size and drops any remainder, so `bytes` has to be
// whole sectors.
Appended appendedCopy(const RecordName& name, Bytes bytes, std::vector<Bytes>& storage) {
    const auto padded = kept(std::move(bytes), storage);
    return {name, padded, nullptr, padded.size()};
}

Record freeSpace(std::uint64_t offset, std::uint64_t size) {
    return Record{std::string(freeSpaceName), static_cast<std::uint32_t>(offset),
                  static_cast<std::uint32_t>(size)};
}

// Frees the old places of replaced entries and queues the new contents.
std::vector<Appended> replaceOrAdd(std::vector<Record>& records, const NameIndex& names,
                                   std::set<std::size_t>& changed, const std::vector<PendingEntry>& pending,
                                   std::vector<Bytes>& storage) {
    std::vector<Appended> appended;
    for (const PendingEntry& entry : pending) {
        if (const auto old = names.find(entry.name)) {
            records[*old] = freeSpace(records[*old].offset, records[*old].size);
            changed.insert(*old);
        }
        appended.push_back(appendedImport(entry, storage));
    }
    return appended;
}

// Clears the sectors a grown version 2 directory needs: free space there shrinks, entries there move to
// the end. Repeats because every moved entry adds a record.
void makeRoomForDirectory(std::vector<Record>& records, std::set<std::size_t>& changed,
                          std::vector<Appended>& appended, const EntryReader& readEntry,
                          std::vector<Bytes>& storage) {
    // Ends because a moved entry gets size 0 and is skipped from then on, while shrinking free
    // space adds no record and so needs no new pass.
    for (bool moved = true; moved;) {
        moved = false;
        // One more record than appended: the separator the chain may need.
        const std::uint64_t needed = directorySectors(records.size() + appended.size() + 1);
        for (std::size_t i = 0; i < records.size(); ++i) {
            Record& record = records[i];
            if (record.size == 0 || record.offset >= needed) {
                continue;
            }
            if (isFreeSpace(record.name)) {
                // With needed = 3, free space over sectors 2 to 6 becomes offset 3 and size 4;
                // free space that ends at or before sector 3 shrinks to nothing.
                record = record.end() > needed ? freeSpace(needed, record.end() - needed) : freeSpace(0, 0);
            } else {
                // The copy is queued first because the next line wipes the name and the offset
                // that readEntry needs.
                appended.push_back(appendedCopy(record.name, readEntry(record), storage));
                record = freeSpace(0, 0);
                moved = true;
            }
            changed.insert(i);
        }
    }
}

// The records to write, grouped into runs of neighbours so each run is one write.
void planDirectoryWrites(const DirectoryImage& result, std::size_t oldCount,
                         const std::set<std::size_t>& changed, std::vector<PlannedWrite>& writes,
                         std::vector<Bytes>& storage) {
    const FileRole role = result.version == ArchiveVersion::v2 ? FileRole::data : FileRole::directory;
    if (result.version == ArchiveVersion::v2 && result.records.size() != oldCount) {
        const auto header =
            kept(encodeVersionTwoHeader(static_cast<std::uint32_t>(result.records.size())), storage);
        writes.push_back({role, 0, header, nullptr, header.size()});
    }
    // Changed indices are sorted and all lie below `oldCount`, so adding the new ones keeps the
    // list ascending, which the grouping relies on. With changed 2, 3 and 7, an old count of 10
    // and 12 records now, the runs are 2-3, 7 and 10-11.
    std::vector<std::size_t> indices(changed.begin(), changed.end());
    for (std::size_t i = oldCount; i < result.records.size(); ++i) {
        indices.push_back(i);
    }
    for (std::size_t first = 0; first < indices.size();) {
        std::size_t last = first;
        while (last + 1 < indices.size() && indices[last + 1] == indices[last] + 1) {
            ++last;
        }
        Bytes run((last - first + 1) * recordBytes);
        for (std::size_t i = first; i <= last; ++i) {
            encodeRecord(result.version, result.records[indices[i]],
                         std::span(run).subspan((i - first) * recordBytes, recordBytes));
        }
        const auto bytes = kept(std::move(run), storage);
        writes.push_back({role, firstRecordAt(result.version) + indices[first] * recordBytes, bytes, nullptr,
                          bytes.size()});
        first = last + 1;
    }
}

} // namespace

std::uint64_t appendSector(const DirectoryImage& image) {
    // Starting from the file's length protects bytes no record covers: with 10 sectors of file and
    // records ending at 7 the answer is 10, with records ending at 12 it is 12.
    std::uint64_t end = sectorsFor(image.dataLength);
    for (const Record& record : image.records) {
        // A record of size 0 holds nothing, wherever its offset points.
        if (record.size > 0) {
            end = std::max(end, record.end());
        }
    }
    return end;
}

Bytes padToSectors(std::span<const std::uint8_t> content) {
    return padToSectors(Bytes(content.begin(), content.end()));
}

Bytes padToSectors(Bytes&& content) {
    Bytes padded = std::move(content);
    padded.resize(static_cast<std::size_t>(sectorsFor(padded.size()) * sectorBytes));
    return padded;
}

SavePlan planSave(const DirectoryImage& current, const NameIndex& currentNames,
                  const std::vector<PendingEntry>& pending, const std::vector<std::size_t>& removed,
                  const EntryReader& readEntry) {
    SavePlan plan;
    if (pending.empty() && removed.empty()) {
        plan.result = current;
        return plan;
    }
    std::vector<Record> records = current.records;
    std::set<std::size_t> changed;
    for (const std::size_t record : removed) {
        records[record] = freeSpace(records[record].offset, records[record].size);
        changed.insert(record);
    }
    std::vector<Appended> appended = replaceOrAdd(records, currentNames, changed, pending, plan.storage);
    // Taken from `current`, not from the edited copy, so sectors freed just now still count as
    // used and are not written over.
    std::uint64_t next = appendSector(current);
    if (current.version == ArchiveVersion::v2 && !appended.empty()) {
        makeRoomForDirectory(records, changed, appended, readEntry, plan.storage);
        next = std::max(next, directorySectors(records.size() + appended.size() + 1));
    }
    // For example, a last entry ending at sector 40 in a file of 42 sectors gets a record of
    // offset 42 and size 0 behind it.
    if (!appended.empty() && !records.empty() && !gameSkips(records.back().name) &&
        records.back().end() != next) {
        records.push_back(freeSpace(next, 0));
    }
    for (const Appended& entry : appended) {
        const std::uint64_t size = entry.length / sectorBytes;
        records.push_back({entry.name, static_cast<std::uint32_t>(next), static_cast<std::uint32_t>(size)});
        plan.writes.push_back({FileRole::data, next * sectorBytes, entry.padded, entry.from, entry.length});
        next += size;
    }
    // `next` only grows, so one test of the final end covers every appended entry; the exception
    // leaves only a plan to discard.
    if (next > fourGiBSector) {
        throw ArchiveError(
            "Speichern nicht möglich: das Archiv würde größer als 4 GiB, die das Spiel lesen kann");
    }
    plan.result = DirectoryImage{current.version, std::move(records), next * sectorBytes};
    planDirectoryWrites(plan.result, current.records.size(), changed, plan.writes, plan.storage);
    return plan;
}

} // namespace velmora::imgarchive
