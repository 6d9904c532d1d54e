// The file layer on Windows. Files opened for writing share reading only, so a running game that holds
// the archive makes the open fail with a sharing violation instead of reading a half-written directory.

#include "imgarchive/archive_error.h"
#include "imgarchive/file_system.h"
#include "imgarchive/win32/unique_handle.h"

#include <windows.h>

#include <algorithm>
#include <string>

namespace velmora::imgarchive {
namespace {

constexpr DWORD largestTransfer = 1u << 30;

bool isFolder(const std::filesystem::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

FileError errorFromCode(DWORD code, const std::filesystem::path& path) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return FileError(FileErrorKind::notFound, path);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return FileError(FileErrorKind::inUse, path);
    case ERROR_ACCESS_DENIED:
        return FileError(isFolder(path) ? FileErrorKind::isFolder : FileErrorKind::accessDenied, path);
    case ERROR_HANDLE_EOF:
        return FileError(FileErrorKind::endOfFile, path);
    default:
        return FileError(FileErrorKind::other, path, "Windows-Fehler " + std::to_string(code));
    }
}

OVERLAPPED at(std::uint64_t offset) {
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(offset);
    position.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return position;
}

class Win32File final : public File {
public:
    Win32File(UniqueHandle handle, std::filesystem::path path)
        : handle_(std::move(handle))
        , path_(std::move(path)) {}

    std::uint64_t size() override {
        LARGE_INTEGER length{};
        if (!GetFileSizeEx(handle_.get(), &length)) {
            throw errorFromCode(GetLastError(), path_);
        }
        return static_cast<std::uint64_t>(length.QuadPart);
    }

    void read(std::uint64_t offset, std::span<std::uint8_t> into) override {
        while (!into.empty()) {
            OVERLAPPED position = at(offset);
            DWORD got = 0;
            const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(into.size(), largestTransfer));
            if (!ReadFile(handle_.get(), into.data(), wanted, &got, &position)) {
                throw errorFromCode(GetLastError(), path_);
            }
            if (got == 0) {
                throw FileError(FileErrorKind::endOfFile, path_);
            }
            into = into.subspan(got);
            offset += got;
        }
    }

    void write(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
        while (!bytes.empty()) {
            OVERLAPPED position = at(offset);
            DWORD put = 0;
            const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), largestTransfer));
            if (!WriteFile(handle_.get(), bytes.data(), wanted, &put, &position) || put == 0) {
                throw errorFromCode(GetLastError(), path_);
            }
            bytes = bytes.subspan(put);
            offset += put;
        }
    }

    void flush() override {
        if (!FlushFileBuffers(handle_.get())) {
            throw errorFromCode(GetLastError(), path_);
        }
    }

    void truncate(std::uint64_t length) override {
        FILE_END_OF_FILE_INFO end{};
        end.EndOfFile.QuadPart = static_cast<LONGLONG>(length);
        if (!SetFileInformationByHandle(handle_.get(), FileEndOfFileInfo, &end, sizeof end)) {
            throw errorFromCode(GetLastError(), path_);
        }
    }

private:
    UniqueHandle handle_;
    std::filesystem::path path_;
};

class Win32FileSystem final : public FileSystem {
public:
    std::unique_ptr<File> open(const std::filesystem::path& path, OpenMode mode) override {
        const DWORD access = mode == OpenMode::read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
        const DWORD disposition = mode == OpenMode::create ? CREATE_ALWAYS : OPEN_EXISTING;
        UniqueHandle handle(CreateFileW(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!handle) {
            throw errorFromCode(GetLastError(), path);
        }
        return std::make_unique<Win32File>(std::move(handle), path);
    }

    bool exists(const std::filesystem::path& path) override {
        return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            throw errorFromCode(GetLastError(), to);
        }
    }

    void remove(const std::filesystem::path& path) override {
        if (!DeleteFileW(path.c_str())) {
            throw errorFromCode(GetLastError(), path);
        }
    }
};

} // namespace

std::unique_ptr<FileSystem> makeNativeFileSystem() {
    return std::make_unique<Win32FileSystem>();
}

} // namespace velmora::imgarchive
