#pragma once
// How far the undo's runs of the archive tool are, read from what the tool writes while it works: the
// dialog shows the share while a run takes longer than a glance. Nothing where there is no measure.

#include "installation/installation_record.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora::platform {
class FileSystem;
}

namespace velmora::install {

class GameFolder;

// The export of `entries` into the emptied folder of the current entries: the tool writes them in the
// script's order, so the first one missing tells how many are done.
std::optional<int> ExportedPercent(platform::FileSystem& fs, const GameFolder& gameFolder,
                                   const std::vector<RecordedEntry>& entries);

// The run that puts the originals back appends them to gta3.img when it saves: its growth since
// `archiveBytesAtStart` against `restoringBytes`, what the lines import.
std::optional<int> RestoredPercent(platform::FileSystem& fs, const GameFolder& gameFolder,
                                   std::uint64_t archiveBytesAtStart, std::uint64_t restoringBytes);

// The rewriting writes gta3.img.neu beside the archive, holding what the game reads; about as much as
// the archive held before the first installation.
std::optional<int> RewrittenPercent(platform::FileSystem& fs, const GameFolder& gameFolder,
                                    std::uint64_t expectedBytes);

} // namespace velmora::install
