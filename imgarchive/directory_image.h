#pragma once
// Finding an archive's files, telling its version, and reading its directory.

#include "imgarchive/file_system.h"
#include "imgarchive/record.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace velmora::imgarchive {

// Which of an archive's files: the data, or the version 1 directory (for version 2 that is the data).
enum class FileRole : std::uint8_t { data = 0, directory = 1 };

// The files that make up one archive. Version 2 keeps its directory inside `data`; version 1 keeps it in
// `directory` beside it. The journal and the rebuild's temporary files lie beside `data` too.
struct ArchivePaths {
    std::filesystem::path data;
    std::filesystem::path directory;

    // Accepts the data file or, for version 1, its `.dir` file.
    static ArchivePaths of(const std::filesystem::path& given);
    // The same, with each file's symbolic links followed, so that the journal and a rebuild's files lie
    // beside the real files and a rebuild replaces the file rather than a link to it.
    static ArchivePaths resolved(FileSystem& fs, const std::filesystem::path& given);
    const std::filesystem::path& pathOf(FileRole role) const {
        return role == FileRole::data ? data : directory;
    }
    std::filesystem::path journal() const;
    std::filesystem::path replacement(const std::filesystem::path& file) const;
};

// The directory as read from disk, with the length of the data file it points into.
struct DirectoryImage {
    ArchiveVersion version = ArchiveVersion::v2;
    std::vector<Record> records;
    std::uint64_t dataLength = 0;
};

// The open files of an archive; `directory` is empty for version 2.
struct ArchiveFiles {
    ArchiveVersion version = ArchiveVersion::v2;
    std::unique_ptr<File> data;
    std::unique_ptr<File> directory;

    File& directoryFile() { return directory ? *directory : *data; }
    File& fileOf(FileRole role) { return role == FileRole::data ? *data : directoryFile(); }
};

// Opens the archive's files after telling its version; refuses version 3, VERF and unknown files.
ArchiveFiles openArchiveFiles(FileSystem& fs, const ArchivePaths& paths, OpenMode mode);

// The directory's size, from the header or the .dir file's length; fails only when it cannot be read at
// all (truncated header, directory past the end of the file).
struct DirectoryShape {
    std::uint64_t count = 0;
    std::uint64_t dataLength = 0;
};
DirectoryShape directoryShape(ArchiveFiles& files);

// The directory's records, 64 KiB at a time.
class DirectoryReader {
public:
    DirectoryReader(ArchiveFiles& files, const DirectoryShape& shape);
    // The next piece of whole records; empty at the end.
    std::span<const std::uint8_t> next();

private:
    ArchiveFiles& files_;
    std::uint64_t count_;
    std::uint64_t read_ = 0;
    ReadBuffer piece_;
};

// Every record in directory order, read a piece at a time: memory does not grow with the directory.
template <typename Visit>
void forEachRecord(ArchiveFiles& files, const DirectoryShape& shape, Visit&& visit) {
    DirectoryReader reader(files, shape);
    std::size_t index = 0;
    for (auto piece = reader.next(); !piece.empty(); piece = reader.next()) {
        for (std::size_t at = 0; at < piece.size(); at += recordBytes) {
            visit(index++, decodeRecord(files.version, piece.subspan(at, recordBytes)));
        }
    }
}
// Record `index`, read on its own.
Record readRecordAt(ArchiveFiles& files, std::size_t index);
// The whole directory in memory, 32 bytes a record; a directory too big for the memory there is fails
// with a message that says so.
DirectoryImage readDirectory(ArchiveFiles& files);
// The whole sectors of `record`; a last sector cut short by the end of the file reads as zeros there.
Bytes readRecordSectors(File& data, const Record& record);

// Megabytes, rounded up, for messages about memory.
std::string megabytes(std::uint64_t bytes);

} // namespace velmora::imgarchive
