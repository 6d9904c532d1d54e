#include "imgarchive/rebuild.h"

#include "imgarchive/archive_error.h"
#include "imgarchive/compact_writer.h"
#include "imgarchive/directory_image.h"
#include "imgarchive/entry_name.h"
#include "imgarchive/journal.h"

#include <unordered_set>

namespace velmora::imgarchive {
namespace {

std::vector<Record> recordsToKeep(const DirectoryImage& image, std::vector<std::string>& leftOut) {
    std::vector<Record> kept;
    std::unordered_set<std::string> names;
    for (std::size_t i = 0; i < image.records.size(); ++i) {
        const Record& record = image.records[i];
        if (record.end() > sectorsFor(image.dataLength)) {
            throw ArchiveError("Neu schreiben nicht möglich: „" + record.name +
                               "“ reicht über das Dateiende hinaus, das Archiv ist beschädigt");
        }
        if (isFreeSpace(record.name)) {
            continue;
        }
        if (!gameSkips(record.name) && !names.insert(foldedName(record.name)).second) {
            leftOut.push_back("Doppelter Eintrag " + std::to_string(i + 1) + " „" + record.name +
                              "“ weggelassen (das Spiel liest nur den ersten)");
            continue;
        }
        kept.push_back(record);
    }
    return kept;
}

} // namespace

RebuildResult rebuildArchive(FileSystem& fs, const std::filesystem::path& path) {
    const ArchivePaths paths = ArchivePaths::of(path);
    recoverArchive(fs, paths);
    RebuildResult result;
    Journal journal{JournalKind::completeReplacement, {{FileRole::data, 0, {}}}};
    try {
        // Opened for writing although only read, so no game or editor changes it meanwhile.
        ArchiveFiles old = openArchiveFiles(fs, paths, OpenMode::readWrite);
        const DirectoryImage image = readDirectory(old);
        const std::vector<Record> kept = recordsToKeep(image, result.leftOut);
        std::vector<std::string> names;
        for (const Record& record : kept) {
            names.push_back(record.name);
        }
        const auto newData = fs.open(paths.replacement(paths.data), OpenMode::create);
        std::unique_ptr<File> newDirectory;
        if (old.version == ArchiveVersion::v1) {
            newDirectory = fs.open(paths.replacement(paths.directory), OpenMode::create);
            journal.files.push_back({FileRole::directory, 0, {}});
        }
        writeCompactArchive(
            old.version, names, [&](std::size_t i) { return readRecordSectors(*old.data, kept[i]); },
            *newData, newDirectory.get());
        result.entries = kept.size();
        writeJournal(fs, paths, journal);
    } catch (const ArchiveError&) {
        // Removes the unfinished replacement files, or completes the rebuild if its journal got written.
        recoverArchive(fs, paths);
        throw;
    }
    // The old files are closed now, so they can be replaced.
    recoverArchive(fs, paths);
    return result;
}

} // namespace velmora::imgarchive
