/*
 * Carries out the engine's file operations as direct system calls, with each path converted first.
 * Writing a whole file and copying one both end in replaceWhole, which runs a callback to fill the
 * temporary file and decides whether it takes the target's name; writeInPlace instead alters the
 * existing file. Whole-file reads are built on readPieces. Errors are returned as an outcome with
 * errno's text, an empty optional or false, and the object keeps no state between calls.
 */
#pragma once
// platform::FileSystem over POSIX calls, for benchmarks that run the installation's engine natively. The
// engine's paths use "\" as separator; here they are absolute POSIX paths written that way
// ("\tmp\bench\game\data\gta.dat"). Copies and writes go, as on Windows, through a fixed buffer to the
// temporary name, are flushed and renamed into place.

#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::bench {

class PosixFileSystem final : public platform::FileSystem {
public:
    // Only separators change, so a path already written with "/" passes through as it is; the
    // benchmark relies on this when it hands its own paths to readPieces.
    static std::string native(std::string_view path) {
        std::string converted(path);
        for (char& c : converted)
            c = c == '\\' ? '/' : c;
        return converted;
    }

    std::vector<platform::FoundEntry> list(std::string_view pattern) override {
        const std::string path = native(pattern);
        // "\game\data\*.ipl" splits into the folder "/game/data" and the mask "*.ipl".
        const std::size_t slash = path.find_last_of('/');
        const std::string folder = path.substr(0, slash);
        const std::string mask = path.substr(slash + 1);
        std::vector<platform::FoundEntry> entries;
        DIR* dir = opendir(folder.c_str());
        // A folder that cannot be opened gives the same empty list as one without matches.
        if (dir == nullptr)
            return entries;
        while (const dirent* entry = readdir(dir)) {
            // On Windows "*.*" also matches names without a dot, while fnmatch would insist on
            // one, hence the swap to "*". With flags 0 the match is case-sensitive, and "*" takes
            // in "." and ".." too.
            if (fnmatch(mask == "*.*" ? "*" : mask.c_str(), entry->d_name, 0) != 0)
                continue;
            struct stat info {};
            if (stat((folder + "/" + entry->d_name).c_str(), &info) != 0)
                continue;
            std::uint32_t attributes = S_ISDIR(info.st_mode) ? platform::attributeDirectory : 0;
            // Read-only follows the owner's write bit alone: mode 0444 sets the attribute, 0644
            // does not.
            if ((info.st_mode & S_IWUSR) == 0)
                attributes |= platform::attributeReadOnly;
            entries.push_back({entry->d_name, attributes});
        }
        closedir(dir);
        return entries;
    }

    platform::FileOutcome copyFileWatched(std::string_view from, std::string_view to,
                                          const platform::CopyWatch& watch) override {
        const int source = open(native(from).c_str(), O_RDONLY);
        if (source < 0)
            return failure();
        // The fill callback can only answer true or false, so a refusal by the watch is kept here
        // with its own message; errno would say nothing about it.
        std::optional<platform::FileOutcome> refused;
        const auto buffer = std::make_unique_for_overwrite<char[]>(bufferSize);
        platform::FileOutcome outcome = replaceWhole(to, [&](int file) {
            for (;;) {
                const ssize_t got = read(source, buffer.get(), bufferSize);
                if (got < 0)
                    return false;
                if (got == 0)
                    break;
                if (!writeAll(file, buffer.get(), static_cast<std::size_t>(got)))
                    return false;
                if (watch.copied)
                    watch.copied(std::string_view(buffer.get(), static_cast<std::size_t>(got)));
            }
            // Asked once the last byte is written but before the flush and the rename, so a
            // refusal leaves the target as it was and replaceWhole removes the temporary file.
            if (watch.beforeReplacing) {
                if (platform::FileOutcome asked = watch.beforeReplacing(); !asked.ok)
                    refused = std::move(asked);
            }
            return !refused;
        });
        close(source);
        return refused ? *refused : outcome;
    }
    platform::FileOutcome writeInPlace(std::string_view path, std::uint64_t offset,
                                       std::string_view bytes) override {
        // Without O_CREAT a missing file is a failure, not a new file.
        const int file = open(native(path).c_str(), O_WRONLY);
        if (file < 0)
            return failure();
        // The file ends where the new bytes end: 20 bytes at offset 100 leave it 120 bytes long,
        // whatever its length before.
        const bool written = pwrite(file, bytes.data(), bytes.size(), static_cast<off_t>(offset)) ==
                                 static_cast<ssize_t>(bytes.size()) &&
                             ftruncate(file, static_cast<off_t>(offset + bytes.size())) == 0 &&
                             fsync(file) == 0;
        // Taken before close, which may overwrite errno.
        const platform::FileOutcome outcome = written ? platform::FileOutcome::success() : failure();
        close(file);
        return outcome;
    }

    bool fileExists(std::string_view path) override {
        struct stat info {};
        return stat(native(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
    }
    bool folderExists(std::string_view path) override {
        struct stat info {};
        return stat(native(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }
    platform::FileOutcome createFolder(std::string_view path) override {
        // Makes one level only, so the parent must exist.
        return mkdir(native(path).c_str(), 0755) == 0 || errno == EEXIST ? platform::FileOutcome::success()
                                                                         : failure();
    }
    platform::FileOutcome writeFile(std::string_view path, std::string_view bytes) override {
        return replaceWhole(path, [&](int file) { return writeAll(file, bytes.data(), bytes.size()); });
    }
    std::optional<std::string> readFile(std::string_view path) override {
        std::string bytes;
        if (!readPieces(path, [&](std::string_view piece) { bytes += piece; }))
            return std::nullopt;
        return bytes;
    }
    // The view is valid only during the call to consume. An empty file returns true without a
    // call; a read error returns false, though earlier pieces may already have been delivered.
    bool readPieces(std::string_view path, const std::function<void(std::string_view)>& consume) override {
        const int file = open(native(path).c_str(), O_RDONLY);
        if (file < 0)
            return false;
        const auto buffer = std::make_unique_for_overwrite<char[]>(bufferSize);
        ssize_t got = 0;
        while ((got = read(file, buffer.get(), bufferSize)) > 0)
            consume(std::string_view(buffer.get(), static_cast<std::size_t>(got)));
        close(file);
        return got == 0;
    }
    platform::FileOutcome removeFile(std::string_view path) override {
        // A file that is already gone counts as removed, so a removal can be repeated.
        return unlink(native(path).c_str()) == 0 || errno == ENOENT ? platform::FileOutcome::success()
                                                                    : failure();
    }
    platform::FileOutcome removeFolder(std::string_view path) override {
        return rmdir(native(path).c_str()) == 0 || errno == ENOENT ? platform::FileOutcome::success()
                                                                   : failure();
    }
    platform::FileOutcome checkWritable(std::string_view path) override {
        return access(native(path).c_str(), W_OK) == 0 ? platform::FileOutcome::success() : failure();
    }
    std::optional<std::uint64_t> fileSize(std::string_view path) override {
        struct stat info {};
        if (stat(native(path).c_str(), &info) != 0)
            return std::nullopt;
        return static_cast<std::uint64_t>(info.st_size);
    }
    std::optional<std::uint64_t> freeSpace(std::string_view folder) override {
        struct statvfs info {};
        if (statvfs(native(folder).c_str(), &info) != 0)
            return std::nullopt;
        // f_bavail counts the blocks open to unprivileged users, in units of f_frsize: 1,000
        // blocks of 4,096 bytes give 4,096,000. Widening first keeps the product in 64 bits.
        return std::uint64_t{info.f_bavail} * info.f_frsize;
    }

    // write may take fewer bytes than asked: if 600,000 of 1,048,576 go out, the loop continues
    // with the remaining 448,576.
    static bool writeAll(int file, const char* data, std::size_t size) {
        while (size > 0) {
            const ssize_t written = write(file, data, size);
            if (written <= 0)
                return false;
            data += written;
            size -= static_cast<std::size_t>(written);
        }
        return true;
    }

private:
    // Left uninitialised: zeroing a megabyte for each of thousands of small files is measurable.
    static constexpr std::size_t bufferSize = 1u << 20;

    // Reads errno, so call it before anything else can change it.
    static platform::FileOutcome failure() { return platform::FileOutcome::failure(std::strerror(errno)); }

    template <typename Fill> platform::FileOutcome replaceWhole(std::string_view target, Fill fill) {
        const std::string destination = native(target);
        // The suffix keeps the temporary file in the target's folder, and so on one file system,
        // which rename needs.
        const std::string temporary = destination + std::string(platform::temporarySuffix);
        const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (file < 0)
            return failure();
        // Flushed before the rename, so that the target's name is not given to data still waiting
        // to reach the disk.
        const bool filled = fill(file) && fsync(file) == 0;
        platform::FileOutcome outcome = filled ? platform::FileOutcome::success() : failure();
        close(file);
        if (outcome.ok && rename(temporary.c_str(), destination.c_str()) != 0)
            outcome = failure();
        if (!outcome.ok)
            unlink(temporary.c_str());
        return outcome;
    }
};

} // namespace velmora::bench
