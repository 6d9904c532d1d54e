#include "installation/undo_progress.h"

#include "installation/game_folder.h"
#include "installation/work_progress.h"
#include "platform/archive_replacement.h"
#include "platform/file_system.h"

#include <algorithm>

namespace velmora::install {

namespace {

std::optional<int> share(std::uint64_t done, std::uint64_t total) {
    if (total == 0)
        return std::nullopt;
    return WorkProgress::Now{.file = {}, .doneBytes = done, .totalBytes = total}.percent();
}

} // namespace

std::optional<int> ExportedPercent(platform::FileSystem& fs, const GameFolder& gameFolder,
                                   const std::vector<RecordedEntry>& entries) {
    // A search over the order: a few looks at the folder per tick, however many entries there are.
    const auto firstMissing =
        std::partition_point(entries.begin(), entries.end(), [&](const RecordedEntry& entry) {
            return fs.fileExists(gameFolder.currentEntry(entry.name));
        });
    return share(static_cast<std::uint64_t>(firstMissing - entries.begin()), entries.size());
}

std::optional<int> RestoredPercent(platform::FileSystem& fs, const GameFolder& gameFolder,
                                   std::uint64_t archiveBytesAtStart, std::uint64_t restoringBytes) {
    const std::uint64_t now = fs.fileSize(gameFolder.archive()).value_or(archiveBytesAtStart);
    return share(now > archiveBytesAtStart ? now - archiveBytesAtStart : 0, restoringBytes);
}

std::optional<int> RewrittenPercent(platform::FileSystem& fs, const GameFolder& gameFolder,
                                    std::uint64_t expectedBytes) {
    // Before the tool begins and once it has renamed the file there is none: nothing to measure.
    const std::optional<std::uint64_t> written =
        fs.fileSize(gameFolder.archive() + platform::archiveReplacementSuffix);
    if (!written)
        return std::nullopt;
    return share(*written, expectedBytes);
}

} // namespace velmora::install
