// The file layer on POSIX systems. There are no share modes here, so "in use" never occurs.

#include "imgarchive/archive_error.h"
#include "imgarchive/file_system.h"
#include "imgarchive/posix/unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace velmora::imgarchive {
namespace {

FileError errorFromErrno(int error, const std::filesystem::path& path) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileError(FileErrorKind::notFound, path);
    case EACCES:
    case EPERM:
    case EROFS:
        return FileError(FileErrorKind::accessDenied, path);
    case EISDIR:
        return FileError(FileErrorKind::isFolder, path);
    default:
        return FileError(FileErrorKind::other, path, std::strerror(error));
    }
}

// A created, renamed or removed name is durable only once its folder is flushed.
void flushFolderOf(const std::filesystem::path& path) {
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
    UniqueFd fd_;
    std::filesystem::path path_;
};

class PosixFileSystem final : public FileSystem {
public:
    std::unique_ptr<File> open(const std::filesystem::path& path, OpenMode mode) override {
        const int flags = mode == OpenMode::read        ? O_RDONLY
                          : mode == OpenMode::readWrite ? O_RDWR
                                                        : O_RDWR | O_CREAT | O_TRUNC;
        UniqueFd fd(::open(path.c_str(), flags | O_CLOEXEC, 0644));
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
        if (mode == OpenMode::create) {
            flushFolderOf(path);
        }
        return std::make_unique<PosixFile>(std::move(fd), path);
    }

    bool exists(const std::filesystem::path& path) override {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0;
    }

    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (::rename(from.c_str(), to.c_str()) != 0) {
            throw errorFromErrno(errno, from);
        }
        flushFolderOf(to);
    }

    void remove(const std::filesystem::path& path) override {
        if (::unlink(path.c_str()) != 0) {
            throw errorFromErrno(errno, path);
        }
        flushFolderOf(path);
    }
};

} // namespace

std::unique_ptr<FileSystem> makeNativeFileSystem() {
    return std::make_unique<PosixFileSystem>();
}

} // namespace velmora::imgarchive
