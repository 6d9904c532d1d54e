#pragma once
// The file layer the library works through. Real implementations exist for POSIX and Win32; tests plug in
// one that fails at a chosen operation to prove that an interrupted save always recovers.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace velmora::imgarchive {

// Only regular files open: a FIFO, a device or a pipe is refused at once, without waiting for a peer, and
// so is any path holding a control character (which the system might cut short at a NUL). Meanwhile the
// layer keeps to the same rules on both systems: a file it has open for reading others may read too, a
// file it has open for writing (readWrite, create) no other open of this layer gets, for reading or for
// writing, nor does the game; such an open fails as "in use" at once (share modes on Windows, flock on
// POSIX).
enum class OpenMode {
    read,      // existing file, read only
    readWrite, // existing file
    create,    // new or emptied file, read and write
};

// One open file. Every call either does all it was asked or throws FileError. Closing is the
// destructor's job; an open file cannot be copied.
class File {
public:
    File() = default;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    virtual ~File() = default;

    virtual std::uint64_t size() = 0;
    virtual void read(std::uint64_t offset, std::span<std::uint8_t> into) = 0;
    virtual void write(std::uint64_t offset, std::span<const std::uint8_t> bytes) = 0;
    // The pieces one after another from `offset`, as one write where the system can: a save's appended
    // entries are one region of many pieces. By default a write() a piece.
    virtual void writePieces(std::uint64_t offset, std::span<const std::span<const std::uint8_t>> pieces) {
        for (const auto piece : pieces) {
            write(offset, piece);
            offset += piece.size();
        }
    }
    // Returns once everything written so far is on the device.
    virtual void flush() = 0;
    virtual void truncate(std::uint64_t length) = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    virtual std::unique_ptr<File> open(const std::filesystem::path& path, OpenMode mode) = 0;
    // False for a path the layer would refuse to open by its name (a control character in it).
    virtual bool exists(const std::filesystem::path& path) = 0;
    // The file `path` names after every symbolic link is followed, as an absolute path; `path` itself when
    // it names nothing yet.
    virtual std::filesystem::path resolve(const std::filesystem::path& path) = 0;
    // Returns once the names in the folder that holds `path` are on the device: a file just created
    // exists after a power loss only then. Creating a file does not do it by itself, since most files
    // this layer creates need not survive a power loss by name (a log, a rebuild's file before its
    // rename, which makes it so).
    virtual void flushFolderOf(const std::filesystem::path& path) = 0;
    // Whether `path` names something there that is not a regular file: a folder, a device, a FIFO, or a
    // symbolic link (not followed). False when it names nothing. What a writer must not replace.
    virtual bool namesOtherThanAFile(const std::filesystem::path& path) = 0;
    // Whether both paths name one file, after links (hard links too); false when either names nothing.
    virtual bool sameFile(const std::filesystem::path& first, const std::filesystem::path& second) = 0;
    // Replaces `to` with `from` atomically; returns once the change is on the device.
    virtual void rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Returns once the removal is on the device, where the system allows that.
    virtual void remove(const std::filesystem::path& path) = 0;
    // The same without waiting for the device: a power loss soon after may bring the file back. For the
    // journal of a save that is done, which then rolls back to the old state, whole.
    virtual void removeWithoutFlush(const std::filesystem::path& path) = 0;
};

// The real file system of the platform the program runs on.
std::unique_ptr<FileSystem> makeNativeFileSystem();

} // namespace velmora::imgarchive
