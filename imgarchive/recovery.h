#pragma once
// Opening an archive brings it back to a committed state first: a save's journal is rolled back, a
// rebuild's journal completed, the left-overs of an unfinished rebuild removed.
//
// Every decision about a journal is taken while the archive's files and the journal are open for writing,
// which no other session of this tool and no running game can share: a journal that a running save or
// rebuild still holds is never touched, and a journal is removed only by the process holding both, only
// when it is still the one that process wrote or read. A journal is applied only to the archive state it
// was written for (see journal.h); one that belongs to another state, or a file there that is no journal
// of this tool, is renamed (`gta3.img.journal.fremd`, then `.fremd2` …), reported, and never applied nor
// deleted. A journal cut short by a crash before its flush was never acted upon and is deleted; one that
// is whole but fails its check is renamed `gta3.img.journal.beschädigt` and the open fails, saying what
// the player can do. Replacement files (`gta3.img.neu`) are deleted only when the journal of their
// unfinished rebuild lies beside them; any other is set aside like a foreign journal.

#include "imgarchive/directory_image.h"
#include "imgarchive/file_system.h"
#include "imgarchive/journal.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora::imgarchive {

// Why the archive may not be changed now, if it may not: a journal set aside as damaged lies beside it,
// so it may be half written, and stays so until the player has put it right and removed that journal.
std::optional<std::string> writesRefusedBecause(FileSystem& fs, const ArchivePaths& paths);

// The archive's files open for writing, after recovery; refused while writesRefusedBecause says so. What the
// player must be told (a journal set aside) goes to `notes`.
ArchiveFiles openForChanges(FileSystem& fs, const ArchivePaths& paths, std::vector<std::string>& notes);
// The archive's files open for reading; recovers first when there is anything to recover, which needs
// write access then.
ArchiveFiles openForReading(FileSystem& fs, const ArchivePaths& paths, std::vector<std::string>& notes);

// Renames a rebuild's replacement files over the archive's, whose files `held` are, and removes its
// journal, never letting another run in between; returns the archive's new files, open for writing.
ArchiveFiles completeReplacement(FileSystem& fs, const ArchivePaths& paths, ArchiveFiles held,
                                 HeldJournal journal, const Journal& replacement);

} // namespace velmora::imgarchive
