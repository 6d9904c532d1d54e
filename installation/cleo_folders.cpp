/*
 * Makes sure the script loader's folders exist, stopping at the first failure and leaving folders
 * already present out of the record.
 */
#include "installation/cleo_folders.h"

#include "installation/game_folder.h"
#include "installation/installation_record.h"
#include "platform/file_system.h"

#include <string>

namespace velmora::install {

StepResult CreateCleoFolders(platform::FileSystem& fs, const GameFolder& gameFolder,
                             InstallationRecord& record) {
    // The parent comes first, since the second folder lies inside it.
    for (const char* name : {"cleo", "cleo\\text"}) {
        const std::string folder = gameFolder.file(name);
        if (fs.folderExists(folder))
            continue;
        // If this entry fails the folder is not created, so no new folder exists that the record
        // does not know.
        platform::FileOutcome made = record.folderCreated(name);
        if (made.ok)
            made = fs.createFolder(folder);
        if (!made.ok)
            return {false, "Der Ordner " + folder + " konnte nicht angelegt werden (" + made.reason +
                               "). Die Installation wurde nicht begonnen; bitte prüfe, ob du in den "
                               "Spielordner schreiben darfst."};
    }
    return {};
}

} // namespace velmora::install
