#pragma once
// An archive opened for changes: imports are collected, then saved in one crash-safe step.

#include "imgarchive/directory_image.h"
#include "imgarchive/file_system.h"
#include "imgarchive/name_index.h"
#include "imgarchive/save_plan.h"

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::imgarchive {

struct ImportResult {
    std::string name;
    bool replaces = false; // an entry the game takes for this name is already in the archive
};

class Archive {
public:
    // Opens the files for writing (so a running game or another session makes this fail with an "in
    // use" error), recovers an interrupted save while holding them, and refuses an archive whose layout
    // already breaks the game's reading rules. Symbolic links are followed first.
    static Archive open(FileSystem& fs, const std::filesystem::path& path);

    Archive(Archive&&) noexcept = default;
    Archive& operator=(Archive&&) noexcept = default;

    ArchiveVersion version() const { return image_.version; }
    const ArchivePaths& paths() const { return paths_; }
    const std::vector<Record>& records() const { return image_.records; }
    Bytes readEntry(const Record& record);
    // What the open found that the player must be told: a journal set aside, say.
    const std::vector<std::string>& notes() const { return notes_; }

    // Checks the file and queues it; nothing reaches the archive before save(). Throws ArchiveError with
    // the reason, leaving the archive and the queue as they were. A queued entry of the same name is
    // replaced. Costs the same however many imports are queued.
    ImportResult import(const std::filesystem::path& file);
    std::size_t pendingCount() const { return pending_.size(); }

    // Writes the queued entries. On failure the archive is as before the call and the queue is kept; when
    // even putting the old state back failed, the journal does it at the next open and save() refuses.
    void save();

private:
    Archive(FileSystem& fs, ArchivePaths paths, ArchiveFiles files, std::vector<std::string> notes);
    void commit(const SavePlan& plan);

    FileSystem* fs_;
    ArchivePaths paths_;
    ArchiveFiles files_;
    DirectoryImage image_;
    NameIndex names_;
    std::uint64_t appendAt_ = 0;
    std::vector<PendingEntry> pending_;
    NameIndex pendingNames_;
    std::uint64_t pendingSectors_ = 0;
    std::size_t openImports_ = 0; // pending entries that hold their file open
    std::vector<std::string> notes_;
    bool unrecovered_ = false;
};

} // namespace velmora::imgarchive
