/*
 * Opens an archive for reading and checks its directory or loads it whole. The shape taken at
 * opening is what the check later reads by, so the files must not change in between.
 */
#include "imgarchive/inspection.h"

#include "imgarchive/recovery.h"

namespace velmora::imgarchive {

Inspection openForInspection(FileSystem& fs, const std::filesystem::path& path) {
    const ArchivePaths paths = ArchivePaths::resolved(fs, path);
    Inspection inspection;
    // Recovery comes before the shape, since restoring files may change their lengths and their
    // directory.
    inspection.files = openForReading(fs, paths, inspection.notes);
    inspection.shape = directoryShape(inspection.files);
    inspection.writesRefused = writesRefusedBecause(fs, paths);
    return inspection;
}

RulesReport checkInspected(Inspection& inspection) {
    RulesChecker checker(inspection.files.version, inspection.shape.count, inspection.shape.dataLength);
    forEachRecord(inspection.files, inspection.shape,
                  [&](std::size_t index, const Record& record) { checker.add(index, record); });
    // The checker can ask for a single record again by its index, so it need not keep them all.
    return checker.finish([&](std::size_t index) { return readRecordAt(inspection.files, index); });
}

DirectoryImage inspectArchive(FileSystem& fs, const std::filesystem::path& path) {
    Inspection inspection = openForInspection(fs, path);
    return readDirectory(inspection.files);
}

} // namespace velmora::imgarchive
