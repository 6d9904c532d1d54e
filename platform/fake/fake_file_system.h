#pragma once
// A file system held in memory. Tests build a tree (files, folders, links that lead elsewhere, folders
// that refuse to be listed or written to, files in use) and afterwards read what was written. Names are
// compared without letter case and listed in the order they were added, as the system lists them in no
// promised order either. Masks know "*", "?" and the system's rule that "*.*" also matches a name
// without a dot.

#include "platform/file_system.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::platform {

class FakeFileSystem final : public FileSystem {
public:
    // Adds the folder and any missing folders above it.
    void addFolder(std::string_view path);
    // Adds the file (and its folders); replaces one of the same name.
    void addFile(std::string_view path, std::string_view content, std::uint32_t attributes = 0);
    // A directory reparse point at `path` whose content is that of the folder `target`.
    void addLink(std::string_view path, std::string_view target);
    void refuseListing(std::string_view folder);
    void refuseWritesIn(std::string_view folder);
    void markInUse(std::string_view file);
    // The bytes left on the one drive; every copy and write takes its size from them and fails as on a
    // full disk when they do not suffice. Nothing: the drive does not say, and nothing is counted.
    void setFreeSpace(std::optional<std::uint64_t> bytes) { freeSpace_ = bytes; }
    // Runs after each copy that succeeded, with the destination as the caller named it: what a test does
    // in the moment between two files.
    void afterCopy(std::function<void(std::string_view to)> then) { afterCopy_ = std::move(then); }

    std::optional<std::string> content(std::string_view path) const;
    // Every path of the tree, files and folders, in the order they were added.
    std::vector<std::string> paths() const;

    std::vector<FoundEntry> list(std::string_view pattern) override;
    // Hands the watch the source in pieces of `readPiece` bytes, as the real one copies through its buffer.
    FileOutcome copyFileWatched(std::string_view from, std::string_view to, const CopyWatch& watch) override;
    bool fileExists(std::string_view path) override;
    bool folderExists(std::string_view path) override;
    FileOutcome createFolder(std::string_view path) override;
    FileOutcome writeFile(std::string_view path, std::string_view bytes) override;
    FileOutcome writeInPlace(std::string_view path, std::uint64_t offset, std::string_view bytes) override;
    // How many writes in place have been made: a file changed only through them was never rewritten.
    std::size_t inPlaceWrites() const { return inPlaceWrites_; }
    std::optional<std::string> readFile(std::string_view path) override;
    // In pieces of `readPiece` bytes, as the real one reads through its buffer.
    bool readPieces(std::string_view path, const std::function<void(std::string_view)>& consume) override;
    static constexpr std::size_t readPiece = 4096;
    // The most bytes one readFile has returned: what a reader took into memory at once.
    std::size_t largestWholeRead() const { return largestWholeRead_; }
    FileOutcome removeFile(std::string_view path) override;
    FileOutcome removeFolder(std::string_view path) override;
    FileOutcome checkWritable(std::string_view path) override;
    std::optional<std::uint64_t> fileSize(std::string_view path) override;
    std::optional<std::uint64_t> freeSpace(std::string_view folder) override;

private:
    struct Node {
        std::string path; // resolved: no link on the way
        bool folder = false;
        std::string content;
        std::uint32_t attributes = 0;
        std::string linkTarget; // for a link: the folder it leads to
        bool refusesListing = false;
        bool refusesWrites = false;
        bool inUse = false;
    };

    std::string resolve(std::string_view path) const;
    Node* find(std::string_view path);
    const Node* find(std::string_view path) const;
    Node& add(std::string_view path, bool folder);
    std::optional<FileOutcome> refusalToWrite(const std::string& resolvedFile) const;
    bool take(std::size_t bytes);

    std::vector<Node> nodes_;
    std::optional<std::uint64_t> freeSpace_ = std::uint64_t{1} << 40;
    std::size_t largestWholeRead_ = 0;
    std::size_t inPlaceWrites_ = 0;
    std::function<void(std::string_view)> afterCopy_;
};

// Whether `name` matches `mask` as the system's folder listing matches them.
bool maskMatches(std::string_view mask, std::string_view name);

} // namespace velmora::platform
