#include "imgarchive/rebuild.h"

#include "imgarchive/archive_error.h"
#include "imgarchive/compact_writer.h"
#include "imgarchive/directory_image.h"
#include "imgarchive/entry_name.h"
#include "imgarchive/journal.h"
#include "imgarchive/name_index.h"
#include "imgarchive/reading_rules.h"
#include "imgarchive/recovery.h"

namespace velmora::imgarchive {
namespace {

std::vector<Record> recordsToKeep(const DirectoryImage& image, std::vector<std::string>& leftOut) {
    std::vector<Record> kept;
    NameIndex names;
    for (std::size_t i = 0; i < image.records.size(); ++i) {
        const Record& record = image.records[i];
        if (record.size > 0 && record.end() > sectorsFor(image.dataLength)) {
            throw ArchiveError("Neu schreiben nicht möglich: " + quotedName(record.name) +
                               " reicht über das Dateiende hinaus, das Archiv ist beschädigt");
        }
        if (isFreeSpace(record.name)) {
            continue;
        }
        if (!gameSkips(record.name)) {
            if (const auto first = names.add(record.name, i)) {
                leftOut.push_back("Doppelter Eintrag " + std::to_string(i + 1) + " " +
                                  quotedName(record.name) + " weggelassen (das Spiel liest ihn als Eintrag " +
                                  std::to_string(*first + 1) + " und nur den ersten)");
                continue;
            }
        }
        kept.push_back(record);
    }
    return kept;
}

std::uint64_t directoryBytes(ArchiveVersion version, std::size_t count) {
    return firstRecordAt(version) + count * recordBytes;
}

} // namespace

RebuildResult rebuildArchive(FileSystem& fs, const std::filesystem::path& path) {
    const ArchivePaths paths = ArchivePaths::resolved(fs, path);
    RebuildResult result;
    // Opened for writing although only read, so no game or editor changes it meanwhile; held until the
    // replacement is complete.
    ArchiveFiles old = openForChanges(fs, paths, result.notes);
    const DirectoryImage image = readDirectory(old);
    const std::vector<Record> kept = recordsToKeep(image, result.leftOut);
    try {
        const bool versionTwo = old.version == ArchiveVersion::v2;
        const std::uint64_t oldSpan = identitySpan(directoryBytes(old.version, image.records.size()));
        const std::uint64_t newSpan = identitySpan(directoryBytes(old.version, kept.size()));
        // The originals as found, so that a journal cut short later can tell whether they were replaced.
        Journal started{JournalKind::rebuildStarted, {}, {}, {}};
        if (versionTwo) {
            started.replacing.push_back({FileRole::data, identify(*old.data, oldSpan)});
        } else {
            started.replacing.push_back({FileRole::data, identify(*old.data, identitySpan(0))});
            started.replacing.push_back({FileRole::directory, identify(*old.directory, oldSpan)});
        }
        // Written before the replacement files, so that unfinished ones are known as this rebuild's.
        HeldJournal journal = writeJournal(fs, paths, started);
        // Which files the journal may be completed on: these originals and these replacements.
        Journal replacement{JournalKind::completeReplacement, {}, {}, {}};
        {
            std::vector<std::string> names;
            for (const Record& record : kept) {
                names.push_back(record.name.str());
            }
            const auto newData = fs.open(paths.replacement(paths.data), OpenMode::create);
            std::unique_ptr<File> newDirectory;
            if (!versionTwo) {
                newDirectory = fs.open(paths.replacement(paths.directory), OpenMode::create);
            }
            writeCompactArchive(
                old.version, names, [&](std::size_t i) { return readRecordSectors(*old.data, kept[i]); },
                *newData, newDirectory.get());
            if (versionTwo) {
                replacement.replaced.push_back(
                    {FileRole::data, started.replacing[0].original, identify(*newData, newSpan)});
            } else {
                replacement.replaced.push_back(
                    {FileRole::data, started.replacing[0].original, identify(*newData, identitySpan(0))});
                replacement.replaced.push_back(
                    {FileRole::directory, started.replacing[1].original, identify(*newDirectory, newSpan)});
            }
        } // closed: Windows renames no open file
        // Their names on the device before the stage that names them: a power loss could otherwise leave
        // a journal that says to rename replacement files that are gone.
        fs.flushFolderOf(paths.replacement(paths.data));
        journal.append(replacement);
        completeReplacement(fs, paths, std::move(old), std::move(journal), replacement);
    } catch (...) {
        // Removes the unfinished replacement files, or completes the rebuild if its journal got whole.
        old = {};
        try {
            openForChanges(fs, paths, result.notes);
        } catch (const ArchiveError&) {
            // The first failure is the one to report; the next open recovers.
        }
        throw;
    }
    result.entries = kept.size();
    return result;
}

} // namespace velmora::imgarchive
