/*
 * File operations on UTF-8 paths, which are widened for each system call; failures become outcomes
 * with a readable reason or empty results. Whole-file writes and copies share one route:
 * `replaceWhole` hands a set of Win32 steps to the shared `ReplaceWhole`, which works through a
 * temporary file and a rename, so the target is never seen half written. `writeInPlace` is the
 * exception and changes the file itself. Error codes are read from the thread's last error, so
 * they must be fetched before another system call replaces them.
 */
#include "platform/win32/win32_file_system.h"

#include "platform/file_replace.h"
#include "platform/file_system_reasons.h"
#include "platform/win32/kernel_handle.h"
#include "platform/win32/system_error_reason.h"
#include "platform/win32/wide_string.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace velmora::platform {

namespace {

// 1 GiB, which fits the DWORD in which ReadFile and WriteFile count; it is also the most that
// `readFile` and `readPart` return.
constexpr DWORD largestTransfer = 1u << 30;
// 1 MiB, the piece size for copying and for `readPieces`.
constexpr DWORD copyChunk = 1u << 20;

// Call it directly after the failed call, while the last error still belongs to that call.
FileOutcome lastFailure() {
    return FileOutcome::failure(systemErrorReason(GetLastError()));
}

DWORD attributesOf(std::string_view path) {
    return GetFileAttributesW(toWide(path).c_str());
}

bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        // One call may write less than was asked, so the loop goes on from what was really
        // written: 2.5 GiB takes at least three calls. A call that writes nothing counts as a
        // failure, else the loop would not end.
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), largestTransfer));
        if (!WriteFile(file, bytes.data(), wanted, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

std::wstring temporaryFor(const std::wstring& target) {
    return target + toWide(temporarySuffix);
}

KernelHandle createFresh(const std::wstring& temporary) {
    // No sharing, so no other program can open the file while it is filled; CREATE_ALWAYS empties
    // a leftover of the same name.
    return KernelHandle(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
}

// Copies the whole of `source` into `file`, telling `copied` each piece once it is written.
bool copyAll(HANDLE source, HANDLE file, const std::function<void(std::string_view)>& copied) {
    // Left uninitialised: zeroing a megabyte for each of thousands of small files is measurable.
    const auto chunk = std::make_unique_for_overwrite<char[]>(copyChunk);
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(source, chunk.get(), copyChunk, &read, nullptr))
            return false;
        // A successful read of 0 bytes is the end of the file; an empty source therefore succeeds
        // without a call to `copied`.
        if (read == 0)
            return true;
        const std::string_view piece(chunk.get(), read);
        if (!writeAll(file, piece))
            return false;
        if (copied)
            copied(piece);
    }
}

// Sharing everything: only another program's refusal to share writing, or the file's own protection,
// makes the opening fail.
FileOutcome openableForWriting(const std::wstring& path) {
    // OPEN_EXISTING creates nothing, and the contents stay untouched: the handle is closed again
    // on return.
    const KernelHandle file(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return file ? FileOutcome::success() : lastFailure();
}

// Why the rename onto `destination` failed. The system refuses to replace a file another program holds
// as it refuses a protected one; the player needs to know which of the two it is.
FileOutcome renameFailure(const std::wstring& destination, DWORD code) {
    // Only this code is ambiguous. The trial opening settles it: if it fails as "in use", that
    // reason is reported, otherwise the rename's own code is.
    if (code == ERROR_ACCESS_DENIED) {
        const FileOutcome held = openableForWriting(destination);
        if (!held.ok && held.reason == reasons::inUse)
            return held;
    }
    return FileOutcome::failure(systemErrorReason(code));
}

SystemErrorCode lastCode() {
    return {ErrorSystem::windows, GetLastError()};
}

// The shared replace's calls with Win32 handles: the temporary file is filled through `fill`, flushed,
// given `attributes` and renamed onto `target`.
template <typename Fill> class Win32ReplaceCalls final : public ReplaceCalls {
public:
    Win32ReplaceCalls(std::wstring destination, DWORD attributes, Fill fill)
        : destination_(std::move(destination))
        , temporary_(temporaryFor(destination_))
        , attributes_(attributes)
        , fill_(std::move(fill)) {}

    std::optional<SystemErrorCode> createTemporary() override {
        file_ = createFresh(temporary_);
        if (!file_)
            return lastCode();
        return std::nullopt;
    }
    std::optional<SystemErrorCode> writeTemporary() override {
        // The filler only borrows the handle and must leave it open, because the flush still needs
        // it. When it returns false, the last error is taken as the cause.
        if (!fill_(file_.get()))
            return lastCode();
        return std::nullopt;
    }
    std::optional<SystemErrorCode> flushTemporary() override {
        // The data must reach the disk before the rename, or a power loss could leave the target's
        // name on incomplete contents.
        if (!FlushFileBuffers(file_.get()))
            return lastCode();
        // The handle shares nothing, so it must be closed before the file can be renamed.
        file_ = KernelHandle();
        // Attributes come after the writing, when a read-only mark can no longer get in its way.
        if (attributes_ != FILE_ATTRIBUTE_NORMAL && !SetFileAttributesW(temporary_.c_str(), attributes_))
            return lastCode();
        return std::nullopt;
    }
    std::optional<SystemErrorCode> renameOntoTarget() override {
        // Copying is not allowed as a substitute, so a move to another volume fails instead of
        // replacing the target piece by piece.
        if (MoveFileExW(temporary_.c_str(), destination_.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return std::nullopt;
        return lastCode();
    }
    void removeTemporary() override {
        // An open handle without sharing would block the deletion, and so would a read-only
        // attribute; both are cleared first. Results are ignored because the earlier failure is
        // the one to report.
        file_ = KernelHandle();
        SetFileAttributesW(temporary_.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(temporary_.c_str());
    }

private:
    // Must stay declared before `temporary_`, which is built from it: members are initialised in
    // the order of declaration.
    std::wstring destination_;
    std::wstring temporary_;
    DWORD attributes_;
    Fill fill_;
    KernelHandle file_;
};

// Replaces `target` whole with what `fill` writes, giving it `attributes`; on any failure the temporary
// file goes and `target` stays as it was. (Should even the removal fail, the next installation removes
// what is left.)
template <typename Fill> FileOutcome replaceWhole(std::string_view target, DWORD attributes, Fill fill) {
    const std::wstring destination = toWide(target);
    Win32ReplaceCalls<Fill> calls(destination, attributes, std::move(fill));
    const std::optional<ReplaceFailure> failure = ReplaceWhole(calls);
    if (!failure)
        return FileOutcome::success();
    // Only a failed rename concerns the target itself, so only there is it worth asking who holds
    // it.
    if (failure->stage == ReplaceStage::rename)
        return renameFailure(destination, failure->code.value);
    return FileOutcome::failure(systemErrorReason(failure->code.value));
}

} // namespace

// No match and a failed search both give an empty list. Entries are passed on as found, including
// "." and ".." where the pattern matches them.
std::vector<FoundEntry> Win32FileSystem::list(std::string_view pattern) {
    std::vector<FoundEntry> entries;
    WIN32_FIND_DATAW found{};
    const FindHandle search(FindFirstFileW(toWide(pattern).c_str(), &found));
    if (!search)
        return entries;
    // FindFirstFileW has already filled in the first entry, so it is stored before the next is
    // fetched.
    do {
        entries.push_back({toUtf8(found.cFileName), found.dwFileAttributes});
    } while (FindNextFileW(search.get(), &found));
    return entries;
}

FileOutcome Win32FileSystem::copyFileWatched(std::string_view from, std::string_view to,
                                             const CopyWatch& watch) {
    // Others may read or delete the source meanwhile, but not write to it, so the copy cannot mix
    // two states.
    const KernelHandle source(CreateFileW(toWide(from).c_str(), GENERIC_READ,
                                          FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                          FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!source)
        return lastFailure();
    // The copy keeps the package file's attributes, as a plain copy does.
    const DWORD attributes = attributesOf(from);
    // Set from inside the filler when the watcher says no. The filler then returns false, which
    // ends the replacement, but the last error read there has nothing to do with the refusal; that
    // is why `refused` takes precedence at the end.
    std::optional<FileOutcome> refused;
    const FileOutcome copied = replaceWhole(
        to, attributes == INVALID_FILE_ATTRIBUTES ? FILE_ATTRIBUTE_NORMAL : attributes, [&](HANDLE file) {
            if (!copyAll(source.get(), file, watch.copied))
                return false;
            // Asked once the whole copy is written but before the rename, so a refusal still
            // leaves the target untouched.
            if (watch.beforeReplacing) {
                if (FileOutcome asked = watch.beforeReplacing(); !asked.ok)
                    refused = std::move(asked);
            }
            return !refused;
        });
    return refused ? *refused : copied;
}

// Writes at `offset` and ends the file there: 10 bytes at offset 40 of a 100-byte file leave 50
// bytes. There is no temporary file, so a failure midway does not restore the old contents.
FileOutcome Win32FileSystem::writeInPlace(std::string_view path, std::uint64_t offset,
                                          std::string_view bytes) {
    const KernelHandle file(CreateFileW(toWide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER place{};
    place.QuadPart = static_cast<LONGLONG>(offset);
    if (!file || !SetFilePointerEx(file.get(), place, nullptr, FILE_BEGIN) || !writeAll(file.get(), bytes) ||
        !SetEndOfFile(file.get()) || !FlushFileBuffers(file.get()))
        return lastFailure();
    return FileOutcome::success();
}

bool Win32FileSystem::fileExists(std::string_view path) {
    const DWORD attributes = attributesOf(path);
    // A path whose attributes cannot be read counts as absent, whatever the cause.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Win32FileSystem::folderExists(std::string_view path) {
    const DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

FileOutcome Win32FileSystem::createFolder(std::string_view path) {
    if (CreateDirectoryW(toWide(path).c_str(), nullptr))
        return FileOutcome::success();
    // Kept before `folderExists` runs, since its system call can change the last error. A folder
    // that already exists is a success; a file of that name is not.
    const FileOutcome failed = lastFailure();
    return folderExists(path) ? FileOutcome::success() : failed;
}

FileOutcome Win32FileSystem::writeFile(std::string_view path, std::string_view bytes) {
    // The new file gets normal attributes; those of a replaced file are not carried over.
    return replaceWhole(path, FILE_ATTRIBUTE_NORMAL, [&](HANDLE file) { return writeAll(file, bytes); });
}

std::optional<std::string> Win32FileSystem::readFile(std::string_view path) {
    const KernelHandle file(CreateFileW(toWide(path).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart > largestTransfer)
        return std::nullopt;
    std::string content(static_cast<std::size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    // An empty file gives an empty string, not an empty optional. A read shorter than the size
    // just measured is a failure, so no cut text is returned.
    if (!content.empty() &&
        (!ReadFile(file.get(), content.data(), static_cast<DWORD>(content.size()), &read, nullptr) ||
         read != content.size())) {
        return std::nullopt;
    }
    return content;
}

std::optional<std::string> Win32FileSystem::readPart(std::string_view path, std::uint64_t offset,
                                                     std::size_t count) {
    const KernelHandle file(CreateFileW(toWide(path).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER place{};
    place.QuadPart = static_cast<LONGLONG>(offset);
    if (!file || count > largestTransfer || !SetFilePointerEx(file.get(), place, nullptr, FILE_BEGIN))
        return std::nullopt;
    std::string part(count, '\0');
    DWORD read = 0;
    if (count != 0 && !ReadFile(file.get(), part.data(), static_cast<DWORD>(count), &read, nullptr))
        return std::nullopt;
    // Unlike in `readFile`, a short read is valid: 20 bytes asked at offset 90 of a 100-byte file
    // give 10, and an offset past the end gives an empty string.
    part.resize(read);
    return part;
}

bool Win32FileSystem::readPieces(std::string_view path,
                                 const std::function<void(std::string_view)>& consume) {
    const KernelHandle file(CreateFileW(toWide(path).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file)
        return false;
    const auto piece = std::make_unique_for_overwrite<char[]>(copyChunk);
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(file.get(), piece.get(), copyChunk, &read, nullptr))
            return false;
        if (read == 0)
            return true;
        // The view points into the reused buffer and holds only during the call. Pieces may
        // already have been consumed when a later read fails and the result is false.
        consume(std::string_view(piece.get(), read));
    }
}

FileOutcome Win32FileSystem::removeFile(std::string_view path) {
    // A file whose folder is gone is not there either: the interface's "succeeds when there is none".
    if (DeleteFileW(toWide(path).c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND ||
        GetLastError() == ERROR_PATH_NOT_FOUND)
        return FileOutcome::success();
    return lastFailure();
}

FileOutcome Win32FileSystem::removeFolder(std::string_view path) {
    // The system removes only empty folders; one with contents is reported as a failure.
    if (RemoveDirectoryW(toWide(path).c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND ||
        GetLastError() == ERROR_PATH_NOT_FOUND)
        return FileOutcome::success();
    return lastFailure();
}

// A missing file fails too, because nothing is created for the test.
FileOutcome Win32FileSystem::checkWritable(std::string_view path) {
    return openableForWriting(toWide(path));
}

std::optional<std::uint64_t> Win32FileSystem::fileSize(std::string_view path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(toWide(path).c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return std::nullopt;
    // The size comes in two 32-bit halves: high 1 and low 5 make 4294967301. Without the cast, the
    // shift would exceed the width of a DWORD.
    return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

std::optional<std::uint64_t> Win32FileSystem::freeSpace(std::string_view folder) {
    ULARGE_INTEGER available{};
    // This is the space available to the current user, which a quota can make smaller than the
    // volume's free space.
    if (!GetDiskFreeSpaceExW(toWide(folder).c_str(), &available, nullptr, nullptr))
        return std::nullopt;
    return available.QuadPart;
}

} // namespace velmora::platform
