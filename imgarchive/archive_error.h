#pragma once
// Errors of the archive library. Every message is written for the player (German) and names the file or
// entry concerned, so a caller can show it as it is.

#include "platform/system_error_code.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace velmora::imgarchive {

class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A journal of an interrupted run is damaged, so the archive may be half written; or one set aside as
// damaged still lies beside it. The player must put the archive right.
class JournalDamaged : public ArchiveError {
public:
    using ArchiveError::ArchiveError;
};

enum class FileErrorKind {
    notFound,
    inUse,         // by a program that only reads it, such as the game
    inUseByWriter, // by a program writing it, such as another run of this tool
    accessDenied,
    isFolder,
    notRegular,
    invalidPath,
    endOfFile,
    other
};

using platform::ErrorSystem;
using platform::SystemErrorCode;

// A failed file operation. `kind` lets callers and tests tell an archive held by the game ("in use") from
// a missing or unreadable file without parsing the text. A failure of no known kind is said in the
// German words of the system's code.
class FileError : public ArchiveError {
public:
    FileError(FileErrorKind kind, const std::filesystem::path& path, SystemErrorCode code = {});
    // A failure said in words of the caller's own (a test's simulated fault).
    FileError(FileErrorKind kind, const std::filesystem::path& path, const std::string& detail);
    FileErrorKind kind() const { return kind_; }
    SystemErrorCode code() const { return code_; }

private:
    FileErrorKind kind_;
    SystemErrorCode code_;
};

} // namespace velmora::imgarchive
