#pragma once
// The journal beside an archive that makes a save or a rebuild all-or-nothing.
//
// A save first stores, for every file it changes, the old length and the old bytes of each region it
// will overwrite, flushes that journal, then writes, flushes, and deletes the journal: the deletion is
// the commit. A journal found later is rolled back. A rebuild stores instead that its finished
// replacement files are to be renamed over the originals, so a journal found later is completed.
//
// A journal also says which archive state it belongs to, so that it is never applied to another file
// (a backup the player put back after the crash, say):
// - a save's journal holds each file's length before and after the save, the new bytes of every region
//   beside the old ones, and a checksum of the file's first bytes (the directory, at least 64 KiB) with
//   those regions left out. Every state an interrupted save or an interrupted roll-back can leave has a
//   length between the two, each region's bytes old or new byte by byte, and the rest of those first
//   bytes unchanged; a file that differs in any of that is not the one the journal was written for.
// - a rebuild's journal holds the length and a checksum of the first bytes of each original and of each
//   replacement file: each file must be the original while its replacement waits, and the replacement
//   once renamed.

#include "imgarchive/bytes.h"
#include "imgarchive/directory_image.h"
#include "imgarchive/file_system.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora::imgarchive {

struct SavedRegion {
    std::uint64_t offset = 0;
    Bytes oldBytes;
    Bytes newBytes; // as many as oldBytes: what the save writes there
};

// A file a save changes.
struct ChangedFile {
    FileRole role = FileRole::data;
    std::uint64_t oldLength = 0;
    std::uint64_t newLength = 0;
    // Bytes [0, identityLength) outside the regions, which the save leaves as they are, and their checksum.
    std::uint64_t identityLength = 0;
    std::uint64_t identityChecksum = 0;
    std::vector<SavedRegion> regions;
};

// The length of a file and a checksum of its first `identityLength` bytes.
struct FileIdentity {
    std::uint64_t length = 0;
    std::uint64_t identityLength = 0;
    std::uint64_t checksum = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// A file a rebuild is about to replace, as it was when the rebuild began.
struct StartedFile {
    FileRole role = FileRole::data;
    FileIdentity original;
};

// A file a rebuild replaces.
struct ReplacedFile {
    FileRole role = FileRole::data;
    FileIdentity original;
    FileIdentity replacement;
};

// A journal file holds one stage or, for a rebuild, two: `rebuildStarted` before its replacement files
// are made (so that unfinished ones are known as its own), then `completeReplacement` appended once they
// are on disk. Each stage carries its kind and length in a header with a checksum of its own, and a
// checksum of the whole stage at its end.
enum class JournalKind : std::uint8_t { rollBack = 1, completeReplacement = 2, rebuildStarted = 3 };

struct Journal {
    JournalKind kind = JournalKind::rollBack;
    std::vector<ChangedFile> changed;   // roll back: what to restore
    std::vector<ReplacedFile> replaced; // complete replacement: the files to rename into place
    std::vector<StartedFile> replacing; // rebuild started: whose replacement files it writes
};

// One stage, as the file holds it.
Bytes encodeJournal(const Journal& journal);

// What a journal file's bytes are:
// - cutShort: its writing was cut short before it was flushed: empty, zeros where its bytes never reached
//   the disk, or shorter than the header of its last stage says, with every byte there consistent with
//   that header (which has a checksum of its own). Nothing was done on the strength of that last stage.
// - whole: every stage there is whole.
// - damaged: a stage of this tool whose length is all there, or whose header is hit, that fails its check.
// - foreign: not a journal of this tool (of this format).
enum class JournalState { cutShort, whole, damaged, foreign };

struct JournalReading {
    JournalState state = JournalState::foreign;
    std::vector<Journal> stages;            // the whole stages, also before a cut or a damage
    std::optional<JournalKind> damagedKind; // of the stage that is damaged or cut, when its header held
    Bytes cutBody;                          // what there is of the body of a stage cut short
};
JournalReading readJournalBytes(std::span<const std::uint8_t> bytes);
// The last stage of a whole journal; nothing otherwise.
std::optional<Journal> decodeJournal(std::span<const std::uint8_t> bytes);

// How many of a file's first bytes identify it: the directory's bytes, at least 64 KiB.
std::uint64_t identitySpan(std::uint64_t directoryBytes);
FileIdentity identify(File& file, std::uint64_t span);
// The checksum of bytes [0, length) of `file` with the regions' bytes taken as zeros.
std::uint64_t maskedChecksum(File& file, std::uint64_t length, const std::vector<SavedRegion>& regions);
// The same, reading the file once: with `takeOldBytes` the regions' oldBytes (already of their size) get
// what the file holds there, as far as it lies within `length`.
std::uint64_t maskedChecksum(File& file, std::uint64_t length, std::vector<SavedRegion>& regions,
                             bool takeOldBytes);
// Whether `file` is in a state that a save with this journal, or its roll-back, can have left.
bool fitsChangedFile(File& file, const ChangedFile& changed);
// Whether the files are still, as far as `cutBody` (what there is of a save's stage cut short) tells, what
// that save found: their old lengths, and the old bytes of every region it names. A save writes nothing
// before its journal is whole, so a journal cut short by a crash always finds them so; one that finds
// them changed was cut after the save had acted on it, and is damaged.
bool cutSaveFindsFilesUntouched(std::span<const std::uint8_t> cutBody, ArchiveFiles& files);
// Whether every file a rebuild started on is still the original it found.
bool rebuildFindsOriginals(const Journal& started, ArchiveFiles& files);

// A journal this process wrote and still holds open for writing: meanwhile no other run of the tool can
// open it, so none decides about it, even while the archive's own files are closed (a rebuild's renames).
class HeldJournal {
public:
    HeldJournal(std::unique_ptr<File> file, Bytes bytes)
        : file_(std::move(file))
        , bytes_(std::move(bytes)) {}

    // Appends the next stage and flushes it.
    void append(const Journal& stage);
    // What this process wrote or read there: the journal's identity.
    const Bytes& bytes() const { return bytes_; }
    // Lets the file go, for removeOwnJournal.
    void close() { file_.reset(); }

private:
    std::unique_ptr<File> file_;
    Bytes bytes_;
};

// Creates the journal, writes its first stage and flushes it.
HeldJournal writeJournal(FileSystem& fs, const ArchivePaths& paths, const Journal& journal);
// Removes the journal if it is still the one `held` wrote or read, byte for byte; the caller holds the
// archive's files open for writing. Throws ArchiveError, leaving the file, when it is another.
void removeOwnJournal(FileSystem& fs, const ArchivePaths& paths, HeldJournal held);
// Puts the old bytes and lengths back into already opened files and flushes them.
void restoreFiles(const Journal& journal, ArchiveFiles& files);

} // namespace velmora::imgarchive
