/*
 * Passes file calls through to an inner layer and makes one chosen change fail. Calls that alter
 * something ask change() first, which counts them and, when the turn comes, throws or runs
 * crash(). Until then the open files and the file system keep shared undo records: old bytes per
 * path, names created and files removed since their folder was flushed. On a simulated power loss
 * crash() replays these records on the inner layer, so a test can then read through that layer
 * what a restart would find.
 */
#include "tests/imgarchive/faulty_file_system.h"

#include "imgarchive/archive_error.h"

#include <algorithm>

namespace velmora::imgarchive::testing {
namespace {

// Holds a reference to its file system and calls it even in the destructor, so it must not outlive
// it. The raw inner file is what gets registered, since crash() has to edit it after checkAlive()
// has begun to refuse calls.
class FaultyFile final : public File {
public:
    FaultyFile(FaultyFileSystem& fs, std::filesystem::path path, std::unique_ptr<File> inner)
        : fs_(fs)
        , path_(std::move(path))
        , inner_(std::move(inner)) {
        fs_.registerOpen(path_, *inner_);
    }
    // Runs before inner_ is destroyed, so open_ keeps no dangling pointer. It does not check for a
    // crash: files must still close while the simulated error unwinds.
    ~FaultyFile() override { fs_.unregisterOpen(path_, *inner_); }

    std::uint64_t size() override {
        fs_.checkAlive();
        return inner_->size();
    }
    void read(std::uint64_t offset, std::span<std::uint8_t> into) override {
        fs_.checkAlive();
        inner_->read(offset, into);
    }
    void write(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
        fs_.checkAlive();
        const std::uint64_t oldLength = inner_->size();
        // Only bytes that existed can be restored: 50 bytes written at offset 80 of a 100-byte
        // file save 20, and a write starting at or past the end saves none.
        Bytes oldBytes(static_cast<std::size_t>(
            offset < oldLength ? std::min<std::uint64_t>(bytes.size(), oldLength - offset) : 0));
        inner_->read(offset, oldBytes);
        try {
            // The undo record is added after this call, so a power loss at this very write undoes
            // only earlier ones, and nothing of this one gets out.
            fs_.change();
        } catch (const FileError&) {
            // A killed process may have got part of its last write out.
            if (fs_.fault() == Fault::kill || fs_.fault() == Fault::passingError) {
                inner_->write(offset, bytes.first(bytes.size() / 2));
            }
            throw;
        }
        fs_.unflushed(path_).push_back({offset, bytes.size(), std::move(oldBytes), oldLength});
        inner_->write(offset, bytes);
    }
    void flush() override {
        // Failing here leaves the undo records in place, so a power loss during a flush still
        // loses the writes it was meant to save.
        fs_.change();
        inner_->flush();
        fs_.unflushed(path_).clear();
    }
    void truncate(std::uint64_t length) override {
        fs_.checkAlive();
        const std::uint64_t oldLength = inner_->size();
        // The tail about to be cut off, from the new length to the old one; empty when the file
        // grows.
        Bytes cut(static_cast<std::size_t>(length < oldLength ? oldLength - length : 0));
        inner_->read(length, cut);
        fs_.change();
        fs_.unflushed(path_).push_back({length, 0, std::move(cut), oldLength});
        inner_->truncate(length);
    }

private:
    FaultyFileSystem& fs_;
    std::filesystem::path path_;
    std::unique_ptr<File> inner_;
};

FileError simulatedError(const std::filesystem::path& path) {
    return FileError(FileErrorKind::other, path, "simulierter Fehler");
}

} // namespace

FaultyFileSystem::FaultyFileSystem(FileSystem& inner, std::size_t failAtChange, Fault fault)
    : inner_(inner)
    , failAt_(failAtChange)
    , fault_(fault) {}

FaultyFileSystem::~FaultyFileSystem() = default;

std::unique_ptr<File> FaultyFileSystem::open(const std::filesystem::path& path, OpenMode mode) {
    checkAlive();
    // Re-creating a name whose removal was not flushed also forgets the removed bytes, and the
    // name does not count as new: the folder on the device still has it.
    const bool created = mode == OpenMode::create && !inner_.exists(path) && !unremoved_.erase(path);
    if (mode == OpenMode::create) {
        change();
    }
    auto file = std::make_unique<FaultyFile>(*this, path, inner_.open(path, mode));
    if (created) {
        unnamed_.insert(path);
    }
    return file;
}

bool FaultyFileSystem::exists(const std::filesystem::path& path) {
    checkAlive();
    return inner_.exists(path);
}

std::filesystem::path FaultyFileSystem::resolve(const std::filesystem::path& path) {
    checkAlive();
    return inner_.resolve(path);
}

void FaultyFileSystem::flushFolderOf(const std::filesystem::path& path) {
    change();
    inner_.flushFolderOf(path);
    namesOnDevice(path);
}

void FaultyFileSystem::removeWithoutFlush(const std::filesystem::path& path) {
    checkAlive();
    // Read before the change, while the file still exists, and closed by the block's end before it
    // is removed.
    Bytes bytes;
    {
        const auto file = inner_.open(path, OpenMode::read);
        bytes.resize(static_cast<std::size_t>(file->size()));
        file->read(0, bytes);
    }
    change();
    inner_.removeWithoutFlush(path);
    // A file whose creation never reached the device has nothing to come back to, so its bytes are
    // kept only if its name was already there.
    if (!unnamed_.erase(path)) {
        unremoved_[path] = std::move(bytes);
    }
    unflushed_.erase(path);
}

// Settles every pending creation and removal directly in the same folder: for a/x that covers a/y
// but not a/b/z.
void FaultyFileSystem::namesOnDevice(const std::filesystem::path& inFolderOf) {
    const auto inFolder = [&](const std::filesystem::path& path) {
        return path.parent_path() == inFolderOf.parent_path();
    };
    std::erase_if(unnamed_, inFolder);
    std::erase_if(unremoved_, [&](const auto& removed) { return inFolder(removed.first); });
}

bool FaultyFileSystem::namesOtherThanAFile(const std::filesystem::path& path) {
    checkAlive();
    return inner_.namesOtherThanAFile(path);
}

bool FaultyFileSystem::sameFile(const std::filesystem::path& first, const std::filesystem::path& second) {
    checkAlive();
    return inner_.sameFile(first, second);
}

void FaultyFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    change();
    inner_.rename(from, to);
    namesOnDevice(to);
    unnamed_.erase(from);
    // Unflushed contents can still be lost under the new name. The assignment also drops the
    // records of the file that was replaced.
    unflushed_[to] = std::move(unflushed_[from]);
    unflushed_.erase(from);
}

void FaultyFileSystem::remove(const std::filesystem::path& path) {
    change();
    inner_.remove(path);
    unflushed_.erase(path);
    namesOnDevice(path);
}

void FaultyFileSystem::change() {
    checkAlive();
    // Counting starts at 0, so failAt_ 2 fails the third change. A passing error still counts,
    // which moves changes_ beyond failAt_ and lets later calls succeed.
    if (changes_ == failAt_) {
        if (fault_ == Fault::passingError) {
            ++changes_;
        } else {
            crash();
        }
        throw simulatedError("");
    }
    ++changes_;
}

void FaultyFileSystem::checkAlive() const {
    if (crashed_) {
        throw simulatedError("");
    }
}

void FaultyFileSystem::unregisterOpen(const std::filesystem::path& path, File& inner) {
    auto& files = open_[path];
    std::erase(files, &inner);
}

// Works on inner_ directly, as its own methods throw once crashed_ is set. Files in unnamed_ are
// skipped in the first loop because the last one removes or empties them anyway.
void FaultyFileSystem::crash() {
    crashed_ = true;
    if (fault_ == Fault::kill) {
        return;
    }
    for (auto& [path, writes] : unflushed_) {
        if (!writes.empty() && !unnamed_.contains(path)) {
            loseUnflushedWrites(path, writes);
        }
    }
    for (const auto& [path, bytes] : unremoved_) {
        inner_.open(path, OpenMode::create)->write(0, bytes);
    }
    unremoved_.clear();
    for (const auto& path : unnamed_) {
        // A file still open cannot be removed on Windows; emptied, it is the same to every reader here.
        if (open_[path].empty()) {
            inner_.remove(path);
        } else {
            open_[path].front()->truncate(0);
        }
        unflushed_.erase(path);
    }
    unnamed_.clear();
}

void FaultyFileSystem::loseUnflushedWrites(const std::filesystem::path& path,
                                           std::vector<Unflushed>& writes) {
    std::unique_ptr<File> reopened;
    // Prefers a handle that is already open, since the inner layer may refuse a second one as in
    // use.
    File* file = open_[path].empty() ? nullptr : open_[path].front();
    if (file == nullptr) {
        reopened = inner_.open(path, OpenMode::readWrite);
        file = reopened.get();
    }
    // Newest first, so overlapping writes peel back to the oldest state. With four records,
    // powerLossAll undoes 3, 2, 1, 0; the other mode hits only 2 and 0, and leaves truncations as
    // they are.
    for (std::size_t k = writes.size(); k-- > 0;) {
        const Unflushed& write = writes[k];
        if (fault_ == Fault::powerLossAll) {
            file->write(write.offset, write.oldBytes);
            file->truncate(write.oldLength);
        } else if (k % 2 == 0 && write.written > 0) {
            // This write never reached the disk; the file's length did, so what it added reads as zeros.
            Bytes before = write.oldBytes;
            // Pads with zeros up to the written size: 20 old bytes of a 50-byte write are followed
            // by 30 zeros.
            before.resize(static_cast<std::size_t>(write.written));
            file->write(write.offset, before);
        }
    }
    writes.clear();
}

} // namespace velmora::imgarchive::testing
