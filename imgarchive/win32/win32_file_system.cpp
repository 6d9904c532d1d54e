// The file layer on Windows. Files opened for writing share reading only, so a running game that holds
// the archive makes the open fail with a sharing violation instead of reading a half-written directory.
// Only files on a disk open: device names (NUL, CON, COM1 …), the device and pipe namespaces (\\.\…)
// and paths holding control characters are refused before the system sees them, and a handle that is not
// a disk file after all is closed again at once.

#include "imgarchive/archive_error.h"
#include "imgarchive/file_system.h"
#include "platform/win32/kernel_handle.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cwctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::imgarchive {
namespace {

constexpr DWORD largestTransfer = 1u << 30;

bool isFolder(const std::filesystem::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

FileError errorFromCode(DWORD code, const std::filesystem::path& path) {
    const SystemErrorCode system{ErrorSystem::windows, code};
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return FileError(FileErrorKind::notFound, path, system);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return FileError(FileErrorKind::inUse, path, system);
    case ERROR_ACCESS_DENIED:
        return FileError(isFolder(path) ? FileErrorKind::isFolder : FileErrorKind::accessDenied, path,
                         system);
    case ERROR_HANDLE_EOF:
        return FileError(FileErrorKind::endOfFile, path, system);
    default:
        return FileError(FileErrorKind::other, path, system);
    }
}

// A symbolic link or a junction; other reparse points (a cloud drive's placeholder, say) are files.
bool isLink(const std::filesystem::path& path) {
    WIN32_FIND_DATAW found{};
    const platform::FindHandle search(FindFirstFileW(path.c_str(), &found));
    return search &&
           (found.dwReserved0 == IO_REPARSE_TAG_SYMLINK || found.dwReserved0 == IO_REPARSE_TAG_MOUNT_POINT);
}

bool holdsControlCharacter(const std::filesystem::path& path) {
    return std::ranges::any_of(path.native(), [](wchar_t c) { return c < 0x20; });
}

bool startsWithFolded(std::wstring_view text, std::wstring_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](wchar_t a, wchar_t b) { return std::towupper(a) == std::towupper(b); });
}

bool isDriveRoot(std::wstring_view text) {
    return text.size() >= 3 && std::iswalpha(text[0]) && text[1] == L':' && text[2] == L'\\';
}

// The names Windows opens as devices wherever they stand, with any extension and trailing spaces.
bool isDeviceName(std::wstring_view name) {
    name = name.substr(0, std::min(name.find_first_of(L".:"), name.size()));
    while (!name.empty() && name.back() == L' ') {
        name.remove_suffix(1);
    }
    std::wstring upper(name);
    std::ranges::transform(upper, upper.begin(),
                           [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
    constexpr std::array<std::wstring_view, 6> plain{L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
    if (std::ranges::find(plain, upper) != plain.end()) {
        return true;
    }
    const bool numbered = upper.size() == 4 && (upper.starts_with(L"COM") || upper.starts_with(L"LPT"));
    const wchar_t digit = numbered ? upper[3] : L'\0';
    return numbered && ((digit >= L'0' && digit <= L'9') || digit == L'\u00B9' || digit == L'\u00B2' ||
                        digit == L'\u00B3');
}

// Whether `path` names something other than a file on a disk, judged by its text alone, so that nothing
// is opened that might wait for a peer.
bool namesDevice(const std::filesystem::path& path) {
    std::wstring text = path.native();
    std::ranges::replace(text, L'/', L'\\');
    if (startsWithFolded(text, L"\\\\.\\") || startsWithFolded(text, L"\\??\\")) {
        return true;
    }
    if (startsWithFolded(text, L"\\\\?\\")) {
        const std::wstring_view rest = std::wstring_view(text).substr(4);
        if (!isDriveRoot(rest) && !startsWithFolded(rest, L"UNC\\")) {
            return true;
        }
    }
    const auto slash = text.find_last_of(L"\\");
    std::wstring_view last = std::wstring_view(text).substr(slash == std::wstring::npos ? 0 : slash + 1);
    if (slash == std::wstring::npos && last.size() >= 2 && last[1] == L':') {
        last.remove_prefix(2); // "C:nul"
    }
    return isDeviceName(last);
}

void refuseUnusablePath(const std::filesystem::path& path) {
    if (holdsControlCharacter(path)) {
        throw FileError(FileErrorKind::invalidPath, path);
    }
    if (namesDevice(path)) {
        throw FileError(FileErrorKind::notRegular, path);
    }
}

// `\\?\C:\…` and `\\?\UNC\server\…` as the plain paths they stand for.
std::filesystem::path withoutLongPrefix(std::wstring path) {
    if (startsWithFolded(path, L"\\\\?\\UNC\\")) {
        return L"\\\\" + path.substr(8);
    }
    if (startsWithFolded(path, L"\\\\?\\") && isDriveRoot(std::wstring_view(path).substr(4))) {
        return path.substr(4);
    }
    return path;
}

class Win32File final : public File {
public:
    Win32File(platform::KernelHandle handle, std::filesystem::path path)
        : handle_(std::move(handle))
        , path_(std::move(path)) {}

    std::uint64_t size() override {
        LARGE_INTEGER length{};
        if (!GetFileSizeEx(handle_.get(), &length)) {
            throw errorFromCode(GetLastError(), path_);
        }
        return static_cast<std::uint64_t>(length.QuadPart);
    }

    // Positioned through the file pointer, not an OVERLAPPED: on a handle opened for synchronous use
    // Wine answers an OVERLAPPED read or write with a round trip to its server (to queue a completion no
    // one waits for), which made up most of what an import of a small file cost there.
    void read(std::uint64_t offset, std::span<std::uint8_t> into) override {
        seek(offset);
        while (!into.empty()) {
            DWORD got = 0;
            const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(into.size(), largestTransfer));
            if (!ReadFile(handle_.get(), into.data(), wanted, &got, nullptr)) {
                throw errorFromCode(GetLastError(), path_);
            }
            if (got == 0) {
                throw FileError(FileErrorKind::endOfFile, path_);
            }
            into = into.subspan(got);
        }
    }

    void write(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
        seek(offset);
        while (!bytes.empty()) {
            DWORD put = 0;
            const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), largestTransfer));
            if (!WriteFile(handle_.get(), bytes.data(), wanted, &put, nullptr) || put == 0) {
                throw errorFromCode(GetLastError(), path_);
            }
            bytes = bytes.subspan(put);
        }
    }

    // Small pieces go out gathered, up to 1 MiB a write: under Wine every write costs several system calls
    // besides its own, and a save of 100,000 small entries is 100,000 pieces.
    void writePieces(std::uint64_t offset, std::span<const std::span<const std::uint8_t>> pieces) override {
        constexpr std::size_t gathered = std::size_t{1} << 20;
        std::vector<std::uint8_t> buffer;
        const auto send = [&](std::span<const std::uint8_t> bytes) {
            write(offset, bytes);
            offset += bytes.size();
        };
        for (const auto piece : pieces) {
            if (!buffer.empty() && buffer.size() + piece.size() > gathered) {
                send(buffer);
                buffer.clear();
            }
            if (piece.size() >= gathered) {
                send(piece);
            } else {
                buffer.insert(buffer.end(), piece.begin(), piece.end());
            }
        }
        if (!buffer.empty()) {
            send(buffer);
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
    void seek(std::uint64_t offset) {
        LARGE_INTEGER position{};
        position.QuadPart = static_cast<LONGLONG>(offset);
        if (!SetFilePointerEx(handle_.get(), position, nullptr, FILE_BEGIN)) {
            throw errorFromCode(GetLastError(), path_);
        }
    }

    platform::KernelHandle handle_;
    std::filesystem::path path_;
};

// The volume and file number of what `path` names after links, opened without access and sharing
// everything, so the game holding it is not disturbed; nothing when it names no file.
std::optional<std::array<DWORD, 3>> identityOf(const std::filesystem::path& path) {
    if (holdsControlCharacter(path) || namesDevice(path)) {
        return std::nullopt;
    }
    const platform::KernelHandle handle(
        CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION information{};
    if (!handle || !GetFileInformationByHandle(handle.get(), &information)) {
        return std::nullopt;
    }
    return std::array{information.dwVolumeSerialNumber, information.nFileIndexHigh,
                      information.nFileIndexLow};
}

class Win32FileSystem final : public FileSystem {
public:
    std::unique_ptr<File> open(const std::filesystem::path& path, OpenMode mode) override {
        refuseUnusablePath(path);
        const DWORD access = mode == OpenMode::read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
        const DWORD disposition = mode == OpenMode::create ? CREATE_ALWAYS : OPEN_EXISTING;
        platform::KernelHandle handle(CreateFileW(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition,
                                                  FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!handle) {
            throw errorFromCode(GetLastError(), path);
        }
        if (GetFileType(handle.get()) != FILE_TYPE_DISK) {
            throw FileError(FileErrorKind::notRegular, path);
        }
        return std::make_unique<Win32File>(std::move(handle), path);
    }

    bool exists(const std::filesystem::path& path) override {
        return !holdsControlCharacter(path) && !namesDevice(path) &&
               GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    std::filesystem::path resolve(const std::filesystem::path& path) override {
        refuseUnusablePath(path);
        // No access asked for and everything shared: this open disturbs no one, the game included.
        const platform::KernelHandle handle(
            CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        if (!handle) {
            return path;
        }
        std::wstring final(MAX_PATH, L'\0');
        for (;;) {
            const DWORD length =
                GetFinalPathNameByHandleW(handle.get(), final.data(), static_cast<DWORD>(final.size()),
                                          FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
            if (length == 0) {
                return path;
            }
            if (length < final.size()) {
                final.resize(length);
                return withoutLongPrefix(final);
            }
            final.resize(length + 1);
        }
    }

    // Windows gives programs no folder to flush; NTFS keeps its names in a log of its own. As before,
    // nothing is done here beyond refusing what the layer never opens.
    void flushFolderOf(const std::filesystem::path& path) override { refuseUnusablePath(path); }

    bool namesOtherThanAFile(const std::filesystem::path& path) override {
        if (holdsControlCharacter(path) || namesDevice(path)) {
            return true;
        }
        const DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            return false;
        }
        if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0) {
            return true;
        }
        return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 && isLink(path);
    }

    bool sameFile(const std::filesystem::path& first, const std::filesystem::path& second) override {
        const auto one = identityOf(first);
        const auto two = identityOf(second);
        return one && two && *one == *two;
    }

    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        refuseUnusablePath(from);
        refuseUnusablePath(to);
        if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            throw errorFromCode(GetLastError(), to);
        }
    }

    void remove(const std::filesystem::path& path) override {
        refuseUnusablePath(path);
        if (!DeleteFileW(path.c_str())) {
            throw errorFromCode(GetLastError(), path);
        }
    }

    void removeWithoutFlush(const std::filesystem::path& path) override { remove(path); }
};

} // namespace

std::unique_ptr<FileSystem> makeNativeFileSystem() {
    return std::make_unique<Win32FileSystem>();
}

} // namespace velmora::imgarchive
