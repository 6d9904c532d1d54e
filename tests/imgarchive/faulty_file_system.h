#pragma once
// A file layer that fails at a chosen change, over a real file layer. Every call that changes a file
// counts. After a kill or a power loss the chosen call and all calls after it fail; a passing error fails
// the chosen call only, as a disk that was full for a moment would.
//
// On a kill, what was written stays, and the failing write got half its bytes out; so it does for a
// passing error. On a power loss, writes not yet flushed are lost: all of them, or every other one, since
// a disk may keep any part of them, and a file created since its folder was last flushed is lost with
// its name, and a file removed without a flush comes back. Names renamed or removed (with a flush) count as
// on the device at once, as the real layers make them so before returning (which flushes the folder, and
// so every name changed in it before, too).

#include "imgarchive/bytes.h"
#include "imgarchive/file_system.h"

#include <cstddef>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace velmora::imgarchive::testing {

enum class Fault { kill, powerLossAll, powerLossEveryOther, passingError };

class FaultyFileSystem final : public FileSystem {
public:
    static constexpr std::size_t never = std::numeric_limits<std::size_t>::max();

    FaultyFileSystem(FileSystem& inner, std::size_t failAtChange, Fault fault);
    ~FaultyFileSystem() override;

    std::unique_ptr<File> open(const std::filesystem::path& path, OpenMode mode) override;
    bool exists(const std::filesystem::path& path) override;
    std::filesystem::path resolve(const std::filesystem::path& path) override;
    void flushFolderOf(const std::filesystem::path& path) override;
    bool namesOtherThanAFile(const std::filesystem::path& path) override;
    bool sameFile(const std::filesystem::path& first, const std::filesystem::path& second) override;
    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void remove(const std::filesystem::path& path) override;
    void removeWithoutFlush(const std::filesystem::path& path) override;

    std::size_t changes() const { return changes_; }
    // The power fails (or the process is killed) now, between two calls.
    void crashNow() { crash(); }
    bool crashed() const { return crashed_; }
    Fault fault() const { return fault_; }

    // For the files: counts a change, failing it (and crashing) when its turn has come.
    void change();
    void checkAlive() const;

    // Undo information of the writes a file has not flushed yet, newest last.
    struct Unflushed {
        std::uint64_t offset = 0;
        std::uint64_t written = 0; // bytes written from `offset`; 0 for a truncation
        Bytes oldBytes;            // what stood in [offset, oldLength) before, as far as it was changed
        std::uint64_t oldLength = 0;
    };
    std::vector<Unflushed>& unflushed(const std::filesystem::path& path) { return unflushed_[path]; }
    void registerOpen(const std::filesystem::path& path, File& inner) { open_[path].push_back(&inner); }
    void unregisterOpen(const std::filesystem::path& path, File& inner);

private:
    void crash();
    void loseUnflushedWrites(const std::filesystem::path& path, std::vector<Unflushed>& writes);
    void namesOnDevice(const std::filesystem::path& inFolderOf);

    FileSystem& inner_;
    std::size_t failAt_;
    Fault fault_;
    std::size_t changes_ = 0;
    bool crashed_ = false;
    std::map<std::filesystem::path, std::vector<Unflushed>> unflushed_;
    std::map<std::filesystem::path, std::vector<File*>> open_;
    std::set<std::filesystem::path> unnamed_;          // created, their folder not flushed since
    std::map<std::filesystem::path, Bytes> unremoved_; // removed, their folder not flushed since
};

} // namespace velmora::imgarchive::testing
