#pragma once
// Opening an archive brings it back to a committed state first: a save's journal is rolled back, a
// rebuild's journal completed, the left-overs of an unfinished rebuild removed.
//
// Every decision about a journal is taken while the archive's files are open for writing, which no other
// session of this tool and no running game can share: a journal that a running save is still writing is
// never touched. A journal is applied only to the archive state it was written for (see journal.h); one
// that belongs to another state, or a file there that is no journal of this tool, is renamed
// (`gta3.img.journal.fremd`, then `.fremd2` …), reported, and never applied nor deleted. A journal cut
// short by a crash before its flush (empty, zeros, or a beginning of a journal) was never acted upon and
// is deleted.

#include "imgarchive/directory_image.h"
#include "imgarchive/file_system.h"

#include <string>
#include <vector>

namespace velmora::imgarchive {

// The archive's files open for writing, after recovery. What the player must be told (a journal set
// aside) goes to `notes`.
ArchiveFiles openForChanges(FileSystem& fs, const ArchivePaths& paths, std::vector<std::string>& notes);
// The archive's files open for reading; recovers first when there is anything to recover, which needs
// write access then.
ArchiveFiles openForReading(FileSystem& fs, const ArchivePaths& paths, std::vector<std::string>& notes);

} // namespace velmora::imgarchive
