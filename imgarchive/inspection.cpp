#include "imgarchive/inspection.h"

#include "imgarchive/journal.h"

namespace velmora::imgarchive {

DirectoryImage inspectArchive(FileSystem& fs, const std::filesystem::path& path) {
    const ArchivePaths paths = ArchivePaths::of(path);
    recoverArchive(fs, paths);
    ArchiveFiles files = openArchiveFiles(fs, paths, OpenMode::read);
    return readDirectory(files);
}

} // namespace velmora::imgarchive
