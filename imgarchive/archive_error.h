#pragma once
// Errors of the archive library. Every message is written for the player (German) and names the file or
// entry concerned, so a caller can show it as it is.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace velmora::imgarchive {

class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class FileErrorKind {
    notFound,
    inUse,
    accessDenied,
    isFolder,
    notRegular,
    invalidPath,
    endOfFile,
    other
};

// A failed file operation. `kind` lets callers and tests tell an archive held by the game ("in use") from
// a missing or unreadable file without parsing the text.
class FileError : public ArchiveError {
public:
    FileError(FileErrorKind kind, const std::filesystem::path& path, const std::string& systemDetail = {});
    FileErrorKind kind() const { return kind_; }

private:
    FileErrorKind kind_;
};

} // namespace velmora::imgarchive
