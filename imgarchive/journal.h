#pragma once
// The journal beside an archive that makes a save or a rebuild all-or-nothing.
//
// A save first stores, for every file it changes, the old length and the old bytes of each region it
// will overwrite, flushes that journal, then writes, flushes, and deletes the journal: the deletion is
// the commit. A journal found later is rolled back. A rebuild stores instead that its finished
// replacement files are to be renamed over the originals, so a journal found later is completed.
// A journal that does not read back whole (cut off before its flush ended) was never acted upon and is
// simply deleted.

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
};

struct FileBefore {
    FileRole role = FileRole::data;
    std::uint64_t oldLength = 0;
    std::vector<SavedRegion> regions;
};

enum class JournalKind : std::uint8_t { rollBack = 1, completeReplacement = 2 };

struct Journal {
    JournalKind kind = JournalKind::rollBack;
    // Roll back: what to restore. Complete replacement: the files to rename into place (no regions).
    std::vector<FileBefore> files;
};

Bytes encodeJournal(const Journal& journal);
// Nothing when the bytes are not one whole journal.
std::optional<Journal> decodeJournal(std::span<const std::uint8_t> bytes);

void writeJournal(FileSystem& fs, const ArchivePaths& paths, const Journal& journal);
// Puts the old bytes and lengths back into already opened files and flushes them.
void restoreFiles(const Journal& journal, ArchiveFiles& files);
// Brings the archive back to a committed state if a journal lies beside it, and deletes stale
// replacement files of an unfinished rebuild.
void recoverArchive(FileSystem& fs, const ArchivePaths& paths);

} // namespace velmora::imgarchive
