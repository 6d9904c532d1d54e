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

// What -export found: the entry the game takes for the name, or none (then the file is empty).
struct ExportResult {
    std::string name; // the entry's own name; the asked name when there is none
    bool found = false;
    std::uint64_t bytes = 0; // written: whole sectors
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

    // Writes the saved bytes of the entry the game takes for `name` (found by its key) to `file`: first
    // under a temporary name beside it, flushed, then renamed onto it, so a file under its name is always
    // whole. Without such an entry the file is written empty, which no entry can be: it says "there was
    // none", and an import refuses it. Refused for a name with a change queued, for the archive's own files
    // (by name too, before they exist), for what is not a regular file, for a queued import's file and for
    // a folder that does not exist. Throws ArchiveError with the reason; `file` is then as before.
    ExportResult exportEntry(std::string_view name, const std::filesystem::path& file);

    // Queues the removal of the entry the game takes for `name`; the save turns its record into free
    // space. False, and nothing queued, when there is no such entry. Refused for a name with an import
    // queued; an import after the removal takes its place.
    bool remove(std::string_view name);
    std::size_t removalCount() const { return removals_.size(); }

    // Writes the queued entries. On failure the archive is as before the call and the queue is kept; when
    // even putting the old state back failed, the journal does it at the next open and save() refuses.
    void save();

    // Slots its name indexes have looked at so far, those of the save's checks and of the indexes it
    // replaced included: lets a test tell linear from quadratic work by counting it.
    std::uint64_t nameProbes() const { return retiredProbes_ + names_.probes() + pendingNames_.probes(); }

private:
    Archive(FileSystem& fs, ArchivePaths paths, ArchiveFiles files, std::vector<std::string> notes);
    void commit(const SavePlan& plan);
    // Throws when `name` has an import or a removal queued: `what` says what to do instead.
    void refuseQueued(std::string_view name, std::string_view what) const;

    FileSystem* fs_;
    ArchivePaths paths_;
    ArchiveFiles files_;
    DirectoryImage image_;
    NameIndex names_;
    std::uint64_t appendAt_ = 0;
    std::vector<PendingEntry> pending_;
    NameIndex pendingNames_;
    std::uint64_t pendingSectors_ = 0;
    std::vector<std::size_t> removals_; // records
    std::size_t openImports_ = 0;       // pending entries that hold their file open
    std::vector<std::string> notes_;
    bool unrecovered_ = false;
    std::uint64_t retiredProbes_ = 0;
};

} // namespace velmora::imgarchive
