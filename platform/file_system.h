#pragma once
// The file operations the installation and the slideshow need. Paths are UTF-8 with "\" as separator;
// a failure comes back with the system's reason in German, ready to show to the player.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::platform {

inline constexpr std::uint32_t attributeReadOnly = 0x1;
inline constexpr std::uint32_t attributeDirectory = 0x10;
inline constexpr std::uint32_t attributeReparsePoint = 0x400;

// What a copy or a write puts beside its destination until the new file is whole: the destination's
// name followed by this. A file of that name is left only by a run that was cut short.
inline constexpr std::string_view temporarySuffix = ".velmora-neu";

// One entry of a folder listing: its long name and the system's attribute bits.
struct FoundEntry {
    std::string name;
    std::uint32_t attributes = 0;

    bool isDirectory() const { return (attributes & attributeDirectory) != 0; }
    // A junction or symbolic link: following one can lead back up the tree.
    bool isReparsePoint() const { return (attributes & attributeReparsePoint) != 0; }
};

// The result of a change to the file system. `reason` is empty when it succeeded.
struct FileOutcome {
    bool ok = true;
    std::string reason;

    static FileOutcome success() { return {}; }
    static FileOutcome failure(std::string why) { return {false, std::move(why)}; }
};

// What a copy tells while it runs (see FileSystem::copyFileWatched). Either may be left empty.
struct CopyWatch {
    // Each piece of the source once it is written, front to back, through the copy's fixed buffer.
    std::function<void(std::string_view)> copied;
    // Once every byte is written under the temporary name, before the copy takes the destination's place:
    // a failure leaves the destination as it was, and the copy fails with this outcome.
    std::function<FileOutcome()> beforeReplacing;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The entries matching `pattern` (a folder, "\" and a mask with the system's wildcards), in the order
    // the system lists them, "." and ".." included where the system reports them. Nothing when the
    // folder cannot be listed or nothing matches.
    virtual std::vector<FoundEntry> list(std::string_view pattern) = 0;

    // Copies `from` to `to`, replacing a file that is there. The copy is written beside `to` under its
    // temporary name, flushed, and then renamed onto `to`, so a file under the final name is always
    // whole; a copy that fails leaves `to` as it was and removes its temporary file.
    FileOutcome copyFile(std::string_view from, std::string_view to) { return copyFileWatched(from, to, {}); }
    // The same copy, telling `watch` its bytes as they pass (one read serves the copy and its hash and
    // progress) and asking it before the copy replaces anything.
    virtual FileOutcome copyFileWatched(std::string_view from, std::string_view to,
                                        const CopyWatch& watch) = 0;

    // True for an existing file, not a folder.
    virtual bool fileExists(std::string_view path) = 0;
    virtual bool folderExists(std::string_view path) = 0;

    // Creates one folder; its parent must exist. Succeeds when the folder is already there.
    virtual FileOutcome createFolder(std::string_view path) = 0;

    // Writes `bytes` to the temporary file beside `path`, flushes it and puts it in place of `path`: a
    // write that fails midway leaves the old file as it was.
    virtual FileOutcome writeFile(std::string_view path, std::string_view bytes) = 0;

    // Puts `bytes` into the existing file at `offset` (within its size), over what stands there, ends the
    // file after them and flushes it. The file is changed in place, not replaced: for a file that grows
    // line by line, where rewriting it whole for each line would cost as much as the lines above it. One
    // write within a page of 4096 bytes is never cut by a kill of the program; a crash of the system can
    // leave such a write partly done.
    virtual FileOutcome writeInPlace(std::string_view path, std::uint64_t offset, std::string_view bytes) = 0;

    // The whole content of a file; nothing when it cannot be read.
    virtual std::optional<std::string> readFile(std::string_view path) = 0;

    // Up to `count` bytes of a file from `offset` on, fewer where the file ends sooner; nothing when it
    // cannot be read. For a look at a few bytes of a large file; by default through readFile.
    virtual std::optional<std::string> readPart(std::string_view path, std::uint64_t offset,
                                                std::size_t count) {
        std::optional<std::string> whole = readFile(path);
        if (!whole)
            return std::nullopt;
        return offset < whole->size() ? whole->substr(static_cast<std::size_t>(offset), count)
                                      : std::string{};
    }
    // Hands a file's bytes to `consume` from front to back, in pieces of a fixed greatest size, so that a
    // file of any size is read in bounded memory. False when it cannot be opened or read to its end.
    virtual bool readPieces(std::string_view path, const std::function<void(std::string_view)>& consume) = 0;

    // Removes a file; succeeds when there is none.
    virtual FileOutcome removeFile(std::string_view path) = 0;

    // Removes an empty folder; succeeds when there is none, fails for one that holds anything.
    virtual FileOutcome removeFolder(std::string_view path) = 0;

    // Whether the existing file could be opened for writing now: not read-only and not held against
    // writing by another program. Changes nothing.
    virtual FileOutcome checkWritable(std::string_view path) = 0;

    // The size of an existing file; nothing when it cannot be read.
    virtual std::optional<std::uint64_t> fileSize(std::string_view path) = 0;

    // The bytes this user may still write on the drive that holds the existing folder; nothing when the
    // system does not say.
    virtual std::optional<std::uint64_t> freeSpace(std::string_view folder) = 0;
};

} // namespace velmora::platform
