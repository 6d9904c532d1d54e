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

// A file a rebuild replaces.
struct ReplacedFile {
    FileRole role = FileRole::data;
    FileIdentity original;
    FileIdentity replacement;
};

enum class JournalKind : std::uint8_t { rollBack = 1, completeReplacement = 2 };

struct Journal {
    JournalKind kind = JournalKind::rollBack;
    std::vector<ChangedFile> changed;   // roll back: what to restore
    std::vector<ReplacedFile> replaced; // complete replacement: the files to rename into place
};

Bytes encodeJournal(const Journal& journal);
// Nothing when the bytes are not one whole journal.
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

void writeJournal(FileSystem& fs, const ArchivePaths& paths, const Journal& journal);
// Puts the old bytes and lengths back into already opened files and flushes them.
void restoreFiles(const Journal& journal, ArchiveFiles& files);

} // namespace velmora::imgarchive
