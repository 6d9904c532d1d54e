#include "platform/win32/win32_file_system.h"

#include "platform/win32/kernel_handle.h"
#include "platform/win32/system_error_reason.h"
#include "platform/win32/wide_string.h"

#include <windows.h>

#include <algorithm>

namespace velmora::platform {

namespace {

constexpr DWORD largestTransfer = 1u << 30;

FileOutcome lastFailure() {
    return FileOutcome::failure(systemErrorReason(GetLastError()));
}

DWORD attributesOf(std::string_view path) {
    return GetFileAttributesW(toWide(path).c_str());
}

bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), largestTransfer));
        if (!WriteFile(file, bytes.data(), wanted, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// Writes the whole new content to `temporary` and flushes it; the file is closed on return.
FileOutcome writeFresh(const std::wstring& temporary, std::string_view bytes) {
    KernelHandle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return lastFailure();
    if (!writeAll(file.get(), bytes) || !FlushFileBuffers(file.get()))
        return lastFailure();
    return FileOutcome::success();
}

} // namespace

std::vector<FoundEntry> Win32FileSystem::list(std::string_view pattern) {
    std::vector<FoundEntry> entries;
    WIN32_FIND_DATAW found{};
    const FindHandle search(FindFirstFileW(toWide(pattern).c_str(), &found));
    if (!search)
        return entries;
    do {
        entries.push_back({toUtf8(found.cFileName), found.dwFileAttributes});
    } while (FindNextFileW(search.get(), &found));
    return entries;
}

FileOutcome Win32FileSystem::copyFile(std::string_view from, std::string_view to) {
    if (!CopyFileW(toWide(from).c_str(), toWide(to).c_str(), FALSE))
        return lastFailure();
    return FileOutcome::success();
}

bool Win32FileSystem::fileExists(std::string_view path) {
    const DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Win32FileSystem::folderExists(std::string_view path) {
    const DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

FileOutcome Win32FileSystem::createFolder(std::string_view path) {
    if (CreateDirectoryW(toWide(path).c_str(), nullptr))
        return FileOutcome::success();
    const FileOutcome failed = lastFailure();
    return folderExists(path) ? FileOutcome::success() : failed;
}

FileOutcome Win32FileSystem::writeFile(std::string_view path, std::string_view bytes) {
    const std::wstring target = toWide(path);
    const std::wstring temporary = target + L".neu";
    FileOutcome written = writeFresh(temporary, bytes);
    if (written.ok &&
        !MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        written = lastFailure();
    }
    if (!written.ok)
        DeleteFileW(temporary.c_str());
    return written;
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
    if (!content.empty() &&
        (!ReadFile(file.get(), content.data(), static_cast<DWORD>(content.size()), &read, nullptr) ||
         read != content.size())) {
        return std::nullopt;
    }
    return content;
}

FileOutcome Win32FileSystem::removeFile(std::string_view path) {
    if (DeleteFileW(toWide(path).c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND)
        return FileOutcome::success();
    return lastFailure();
}

FileOutcome Win32FileSystem::checkWritable(std::string_view path) {
    // Sharing everything: only another program's refusal to share writing, or the file's own protection,
    // makes the opening fail.
    const KernelHandle file(CreateFileW(toWide(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return file ? FileOutcome::success() : lastFailure();
}

} // namespace velmora::platform
