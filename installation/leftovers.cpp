/*
 * Clears temporary files in two passes, first collecting the paths that match the temporary suffix
 * from all folders, then deleting them, so no listing runs while files disappear.
 */
#include "installation/leftovers.h"

#include "installation/game_folder.h"
#include "platform/collect_files.h"
#include "platform/file_system.h"

#include <string>

namespace velmora::install {

std::vector<InstallFailure> RemoveLeftovers(platform::FileSystem& fs, const GameFolder& gameFolder) {
    std::string mask(1, '*');
    mask += platform::temporarySuffix;
    std::vector<std::string> leftovers;
    platform::CollectFiles(fs, gameFolder.path(), mask, false, leftovers);
    for (const char* folder : {"data", "cleo", "models\\txd", backupFolderName})
        platform::CollectFiles(fs, gameFolder.file(folder), mask, true, leftovers);
    std::vector<InstallFailure> failures;
    for (const std::string& leftover : leftovers) {
        // One file that cannot be removed does not keep the others; its plain path stands as the
        // failure's text.
        if (const platform::FileOutcome removed = fs.removeFile(leftover); !removed.ok)
            failures.push_back({leftover, removed.reason});
    }
    return failures;
}

} // namespace velmora::install
