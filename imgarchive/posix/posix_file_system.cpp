// The file layer on POSIX systems. Share modes are not there, so an flock on every open file stands in for
// them: shared for reading, exclusive for writing, never waited for.

#include "imgarchive/archive_error.h"
#include "imgarchive/file_system.h"
#include "imgarchive/posix/unique_fd.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace velmora::imgarchive {
namespace {

FileError errorFromErrno(int error, const std::filesystem::path& path) {
    const SystemErrorCode code{ErrorSystem::posix, static_cast<std::uint32_t>(error)};
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileError(FileErrorKind::notFound, path, code);
    case EACCES:
    case EPERM:
    case EROFS:
        return FileError(FileErrorKind::accessDenied, path, code);
    case EISDIR:
        return FileError(FileErrorKind::isFolder, path, code);
    default:
        return FileError(FileErrorKind::other, path, code);
    }
}

// A NUL would end the path for the system, so the file opened would not be the one named; no other
// control character belongs in a path either.
bool holdsControlCharacter(const std::filesystem::path& path) {
    return std::ranges::any_of(path.native(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

void refuseControlCharacters(const std::filesystem::path& path) {
    if (holdsControlCharacter(path)) {
        throw FileError(FileErrorKind::invalidPath, path);
    }
}

// Others may read a file this process reads; no one may use a file it writes. Never waits: a file in use
// fails at once. File systems without locks are used without them.
void lockFor(int fd, OpenMode mode, const std::filesystem::path& path) {
    const int operation = (mode == OpenMode::read ? LOCK_SH : LOCK_EX) | LOCK_NB;
    while (::flock(fd, operation) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno == EWOULDBLOCK) {
            throw FileError(FileErrorKind::inUse, path);
        }
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL) {
            return;
        }
        throw errorFromErrno(errno, path);
    }
}

// A rebuild renames its new file over the archive: a writer that opened the old file just before and got
// its lock only once the rebuild let it go would hold a file no longer in the folder. So the name must
// still lead to the file locked; otherwise the archive was being replaced, and is in use.
void refuseReplacedMeanwhile(const struct stat& opened, const std::filesystem::path& path) {
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0) {
        throw errorFromErrno(errno, path);
    }
    if (named.st_dev != opened.st_dev || named.st_ino != opened.st_ino) {
        throw FileError(FileErrorKind::inUse, path);
    }
}

// A created, renamed or removed name is durable only once its folder is flushed.
void flushFolder(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    const UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd || ::fsync(fd.get()) != 0) {
        throw errorFromErrno(errno, folder);
    }
}

class PosixFile final : public File {
public:
    PosixFile(UniqueFd fd, std::filesystem::path path)
        : fd_(std::move(fd))
        , path_(std::move(path)) {}

    std::uint64_t size() override {
        struct stat info {};
        if (::fstat(fd_.get(), &info) != 0) {
            throw errorFromErrno(errno, path_);
        }
        return static_cast<std::uint64_t>(info.st_size);
    }

    void read(std::uint64_t offset, std::span<std::uint8_t> into) override {
        while (!into.empty()) {
            const ssize_t got = ::pread(fd_.get(), into.data(), into.size(), static_cast<off_t>(offset));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                throw errorFromErrno(errno, path_);
            }
            if (got == 0) {
                throw FileError(FileErrorKind::endOfFile, path_);
            }
            into = into.subspan(static_cast<std::size_t>(got));
            offset += static_cast<std::uint64_t>(got);
        }
    }

    void write(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
        while (!bytes.empty()) {
            const ssize_t put = ::pwrite(fd_.get(), bytes.data(), bytes.size(), static_cast<off_t>(offset));
            if (put < 0 && errno == EINTR) {
                continue;
            }
            if (put <= 0) {
                throw errorFromErrno(put < 0 ? errno : EIO, path_);
            }
            bytes = bytes.subspan(static_cast<std::size_t>(put));
            offset += static_cast<std::uint64_t>(put);
        }
    }

    // Small pieces go out together, up to 1 MiB a call, so that a save of 100,000 small entries does not
    // cost 100,000 calls; bigger pieces go out one by one, which measured faster for them.
    void writePieces(std::uint64_t offset, std::span<const std::span<const std::uint8_t>> pieces) override {
        constexpr std::size_t smallPiece = 64 * 1024;
        constexpr std::size_t batchBytes = 1 << 20;
        std::vector<iovec> batch;
        std::size_t batched = 0;
        const auto send = [&] {
            writeVectors(offset, batch);
            offset += batched;
            batch.clear();
            batched = 0;
        };
        for (const auto piece : pieces) {
            if (piece.size() >= smallPiece) {
                send();
                write(offset, piece);
                offset += piece.size();
                continue;
            }
            batch.push_back({const_cast<std::uint8_t*>(piece.data()), piece.size()});
            batched += piece.size();
            if (batched >= batchBytes || batch.size() == IOV_MAX) {
                send();
            }
        }
        send();
    }

    void flush() override {
        if (::fsync(fd_.get()) != 0) {
            throw errorFromErrno(errno, path_);
        }
    }

    void truncate(std::uint64_t length) override {
        if (::ftruncate(fd_.get(), static_cast<off_t>(length)) != 0) {
            throw errorFromErrno(errno, path_);
        }
    }

private:
    void writeVectors(std::uint64_t offset, std::vector<iovec>& vectors) {
        for (std::size_t first = 0; first < vectors.size();) {
            const ssize_t put =
                ::pwritev(fd_.get(), vectors.data() + first, static_cast<int>(vectors.size() - first),
                          static_cast<off_t>(offset));
            if (put < 0 && errno == EINTR) {
                continue;
            }
            if (put <= 0) {
                throw errorFromErrno(put < 0 ? errno : EIO, path_);
            }
            // Passes over what got out, which may end inside a piece.
            offset += static_cast<std::uint64_t>(put);
            for (auto left = static_cast<std::size_t>(put); left > 0;) {
                iovec& vector = vectors[first];
                const std::size_t taken = std::min(left, vector.iov_len);
                vector.iov_base = static_cast<std::uint8_t*>(vector.iov_base) + taken;
                vector.iov_len -= taken;
                left -= taken;
                if (vector.iov_len == 0) {
                    ++first;
                }
            }
        }
    }

    UniqueFd fd_;
    std::filesystem::path path_;
};

class PosixFileSystem final : public FileSystem {
public:
    std::unique_ptr<File> open(const std::filesystem::path& path, OpenMode mode) override {
        refuseControlCharacters(path);
        // Opening a FIFO for reading would wait for a writer: O_NONBLOCK returns at once, and the check
        // below refuses it.
        const int flags = mode == OpenMode::read        ? O_RDONLY
                          : mode == OpenMode::readWrite ? O_RDWR
                                                        : O_RDWR | O_CREAT;
        UniqueFd fd(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644));
        if (!fd) {
            throw errorFromErrno(errno, path);
        }
        struct stat info {};
        if (::fstat(fd.get(), &info) != 0) {
            throw errorFromErrno(errno, path);
        }
        if (S_ISDIR(info.st_mode)) {
            throw FileError(FileErrorKind::isFolder, path);
        }
        if (!S_ISREG(info.st_mode)) {
            throw FileError(FileErrorKind::notRegular, path);
        }
        const int status = ::fcntl(fd.get(), F_GETFL);
        if (status < 0 || ::fcntl(fd.get(), F_SETFL, status & ~O_NONBLOCK) != 0) {
            throw errorFromErrno(errno, path);
        }
        lockFor(fd.get(), mode, path);
        if (mode != OpenMode::read) {
            refuseReplacedMeanwhile(info, path);
        }
        // Emptied only now that it is known to be a regular file no one else uses.
        if (mode == OpenMode::create && ::ftruncate(fd.get(), 0) != 0) {
            throw errorFromErrno(errno, path);
        }
        return std::make_unique<PosixFile>(std::move(fd), path);
    }

    bool exists(const std::filesystem::path& path) override {
        struct stat info {};
        return !holdsControlCharacter(path) && ::stat(path.c_str(), &info) == 0;
    }

    std::filesystem::path resolve(const std::filesystem::path& path) override {
        refuseControlCharacters(path);
        std::error_code error;
        std::filesystem::path real = std::filesystem::canonical(path, error);
        return error ? path : real;
    }

    void flushFolderOf(const std::filesystem::path& path) override {
        refuseControlCharacters(path);
        flushFolder(path);
    }

    bool namesOtherThanAFile(const std::filesystem::path& path) override {
        struct stat info {};
        return holdsControlCharacter(path) || (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode));
    }

    bool sameFile(const std::filesystem::path& first, const std::filesystem::path& second) override {
        struct stat one {};
        struct stat two {};
        return !holdsControlCharacter(first) && !holdsControlCharacter(second) &&
               ::stat(first.c_str(), &one) == 0 && ::stat(second.c_str(), &two) == 0 &&
               one.st_dev == two.st_dev && one.st_ino == two.st_ino;
    }

    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        refuseControlCharacters(from);
        refuseControlCharacters(to);
        if (::rename(from.c_str(), to.c_str()) != 0) {
            throw errorFromErrno(errno, from);
        }
        flushFolder(to);
    }

    void remove(const std::filesystem::path& path) override {
        removeWithoutFlush(path);
        flushFolder(path);
    }

    void removeWithoutFlush(const std::filesystem::path& path) override {
        refuseControlCharacters(path);
        if (::unlink(path.c_str()) != 0) {
            throw errorFromErrno(errno, path);
        }
    }
};

} // namespace

std::unique_ptr<FileSystem> makeNativeFileSystem() {
    return std::make_unique<PosixFileSystem>();
}

} // namespace velmora::imgarchive
