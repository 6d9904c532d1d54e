/*
 * Decides whether an installation may start and turns the first obstacle it meets into a German
 * message for the player. The checks run from simple lookups to a trial run that estimates disk
 * space, and the first failure returns at once, so later checks build on what earlier ones
 * established. The archive check stands apart because undoing asks the same question and differs
 * only in wording and button name.
 */
#include "installation/preflight.h"

#include "installation/archive_script.h"
#include "installation/space_check.h"
#include "platform/file_system.h"
#include "platform/file_system_reasons.h"

#include <optional>

namespace velmora::install {

namespace {

// Starts with a space because it is appended directly to a finished sentence.
constexpr const char* unchanged = " Es wurde nichts verändert.";
// Has no closing punctuation: the text from tryAgain has to follow and complete the sentence.
constexpr const char* removeProtection = "Nimm der Datei den Schreibschutz (Rechtsklick → Eigenschaften → "
                                         "Haken bei \"Schreibgeschützt\" entfernen)";

std::string tryAgain(std::string_view button) {
    return " und klicke dann noch einmal auf \"" + std::string(button) + "\".";
}

Preflight folderRefusal(std::string message) {
    return {.ok = false, .folderProblem = true, .message = std::move(message) + unchanged};
}

Preflight refusal(std::string message) {
    return {.ok = false, .folderProblem = false, .message = std::move(message) + unchanged};
}

std::string incompleteFolder(const std::string& gameFolder, const std::string& what) {
    return "In " + gameFolder + " fehlt " + what +
           ". Das ist kein vollständiger Ordner von San Andreas. Wähle mit \"Neu Suche\" den Ordner, in dem "
           "San Andreas installiert ist (mit gta_sa.exe und den Ordnern data und models), und bestätige ihn.";
}

// Listing a full path without wildcards yields the file itself. A missing file yields no entry and
// so counts as not read-only, which is why callers establish existence separately.
bool readOnly(platform::FileSystem& fs, const std::string& file) {
    const std::vector<platform::FoundEntry> found = fs.list(file);
    return found.size() == 1 && (found.front().attributes & platform::attributeReadOnly) != 0;
}

} // namespace

std::optional<Preflight> ArchiveRefusal(platform::FileSystem& fs, const std::string& archive,
                                        ArchiveWork work) {
    const std::string_view button = work == ArchiveWork::undo ? "Deinstallieren" : "Installieren!";
    // The archive is changed last: if it cannot be written, the copies made before would leave the game
    // with the mod's data files but without its models.
    if (readOnly(fs, archive)) {
        return refusal(archive + " ist schreibgeschützt, deshalb könnten " +
                       (work == ArchiveWork::undo ? "die Einträge nicht zurückgesetzt"
                                                  : "die Modelle und Texturen nicht eingetragen") +
                       " werden. " + removeProtection + tryAgain(button));
    }
    const platform::FileOutcome writable = fs.checkWritable(archive);
    if (writable.ok)
        return std::nullopt;
    // Only this reason gets advice about closing the game; every other one is quoted in the
    // general message below.
    if (writable.reason == platform::reasons::inUse) {
        return refusal(archive +
                       " wird gerade von einem anderen Programm benutzt. Läuft San Andreas noch? "
                       "Beende das Spiel" +
                       tryAgain(button));
    }
    return refusal(archive + " kann nicht geändert werden (" + writable.reason +
                   "). Prüfe, ob du in den Spielordner schreiben darfst," + tryAgain(button));
}

Preflight CheckBeforeInstalling(platform::FileSystem& fs, const InstallSelection& selection) {
    const std::string& game = selection.gameFolder.path();
    const std::string archive = selection.gameFolder.archive();
    if (!fs.fileExists(archive))
        return folderRefusal(incompleteFolder(game, "die Datei models\\gta3.img, das Archiv der Modelle"));
    if (!fs.folderExists(selection.gameFolder.file("data")))
        return folderRefusal(incompleteFolder(game, "der Ordner data mit den Daten des Spiels"));
    // Every other path of the script lies in the program's folder; the map files are named by the system,
    // which allows neither character in a name.
    if (auto unsafe = UnsafePathReason(game))
        return folderRefusal(*unsafe);
    // Not a folder problem: another game folder would leave the program's own path as it is, so
    // the player is told to move the program instead.
    if (auto unsafe = UnsafePathReason(selection.applicationFolder)) {
        return refusal(*unsafe + " Verschiebe dazu Velmora mit seinen Dateien in einen solchen Ordner und "
                                 "starte es dort neu.");
    }
    if (std::optional<Preflight> refused = ArchiveRefusal(fs, archive, ArchiveWork::install))
        return *refused;
    // Has to come before the loop, since the estimate's trial run is what finds the files that
    // would be replaced.
    const SpaceNeed need = NeededSpace(fs, selection);
    // The system may replace a read-only file by renaming onto it; the player protected it for a reason.
    for (const std::string& file : need.replacedFiles) {
        if (readOnly(fs, file))
            return refusal(file + " ist schreibgeschützt und würde von der Installation ersetzt. " +
                           removeProtection + tryAgain("Installieren!"));
    }
    // Built by hand instead of through refusal, because this message already ends by saying that
    // nothing was changed and would say it twice.
    if (std::optional<std::string> noRoom = SpaceRefusal(fs, selection, need))
        return {.ok = false, .folderProblem = false, .message = *noRoom};
    // Archive growth and margin are left out of the progress total; they matter only for the space
    // check.
    return {.ok = true, .folderProblem = false, .message = {}, .bytesToWrite = need.copies + need.backups};
}

} // namespace velmora::install
