#include "installation/undo.h"

#include "installation/archive_script.h"
#include "installation/checking.h"
#include "installation/installation_record.h"
#include "installation/kept_entries.h"
#include "installation/sha256.h"
#include "installation/space_check.h"
#include "platform/collect_files.h"
#include "platform/file_system.h"

#include <algorithm>
#include <optional>

namespace velmora::install {

namespace {

const std::string pressAgain =
    "Behebe das und klicke noch einmal auf \"Deinstallieren\", um den Rest zu erledigen.";

// Puts the recorded file back as it was before the first installation, unless it holds other bytes than
// those the installation wrote.
void undoFile(platform::FileSystem& fs, const std::string& game, const RecordedFile& file, UndoFiles& undo) {
    const std::string path = game + file.path;
    const std::string backup = game + backupFolderName + "\\" + file.path;
    std::optional<FileDigest> current;
    if (fs.fileExists(path)) {
        current = DigestOfFile(fs, path);
        if (!current) {
            undo.failures.push_back({path, "die Datei ließ sich nicht lesen"});
            return;
        }
    }
    const std::optional<std::string> currentHash =
        current ? std::optional<std::string>(current->sha256) : std::nullopt;
    if (currentHash == file.originalSha256)
        return; // the original, or not there where the installation added it: done before
    if (current && *currentHash != file.sha256) {
        undo.changedByPlayer.push_back(file.path);
        return;
    }
    if (!file.originalSha256) {
        if (const platform::FileOutcome removed = fs.removeFile(path); !removed.ok)
            undo.failures.push_back({path, "ließ sich nicht entfernen (" + removed.reason + ")"});
        else
            ++undo.removed;
        return;
    }
    // Only the very bytes backed up go back; a backup changed since would put a wrong file in place.
    const std::optional<FileDigest> kept = DigestOfFile(fs, backup);
    if (!kept || kept->sha256 != *file.originalSha256) {
        undo.failures.push_back(
            {path, "die Sicherung " + backup + (kept ? " ist nicht mehr die Originaldatei" : " fehlt")});
        return;
    }
    if (const platform::FileOutcome copied = fs.copyFile(backup, path); !copied.ok)
        undo.failures.push_back({path, "ließ sich nicht wiederherstellen (" + copied.reason + ")"});
    else
        ++undo.restored;
}

// An empty kept file says the archive had no such entry; no kept file, that the archive was not changed.
void undoEntry(platform::FileSystem& fs, std::string_view game, const std::string& name, UndoFiles& undo) {
    const std::string kept = KeptEntryPath(game, name);
    if (!fs.fileExists(kept))
        return;
    const std::optional<std::uint64_t> size = fs.fileSize(kept);
    if (!size) {
        undo.failures.push_back({kept, "die Größe ließ sich nicht lesen"});
        return;
    }
    undo.archiveLines.push_back(*size == 0 ? DeleteLine(name) : ImportLine(kept));
}

void removeTree(platform::FileSystem& fs, const std::string& folder, std::vector<InstallFailure>& failures) {
    for (const platform::FoundEntry& entry : fs.list(folder + "\\*")) {
        if (entry.name == "." || entry.name == "..")
            continue;
        const std::string path = folder + "\\" + entry.name;
        if (entry.isDirectory() && !entry.isReparsePoint()) {
            removeTree(fs, path, failures);
            continue;
        }
        if (const platform::FileOutcome removed = fs.removeFile(path); !removed.ok)
            failures.push_back({path, "ließ sich nicht entfernen (" + removed.reason + ")"});
    }
    if (const platform::FileOutcome removed = fs.removeFolder(folder); !removed.ok)
        failures.push_back({folder, "ließ sich nicht entfernen (" + removed.reason + ")"});
}

std::string leftOver(platform::FileSystem& fs, const std::string& game, const UndoFiles& files,
                     const std::vector<InstallFailure>& failures) {
    std::string text = "Velmora wurde nicht vollständig entfernt.\n";
    for (const std::string& changed : files.changedByPlayer) {
        const std::string backup = game + backupFolderName + "\\" + changed;
        text += "\n- " + game + changed +
                ": Diese Datei wurde seit der Installation verändert und bleibt, wie sie ist. " +
                (fs.fileExists(backup) ? "Ihr Original liegt in " + backup + "."
                                       : std::string("Vor der Installation gab es sie nicht."));
    }
    for (const InstallFailure& failure : failures)
        text += "\n- " + failure.what + ": " + failure.reason;
    return text + "\n\nDie Sicherungen und das Installationsprotokoll in " + game + backupFolderName +
           " bleiben erhalten. " + pressAgain;
}

} // namespace

bool HasInstallationRecord(platform::FileSystem& fs, std::string_view gameFolder) {
    return fs.fileExists(std::string(gameFolder) + recordPath);
}

UndoFiles UndoCopiedFiles(platform::FileSystem& fs, std::string_view gameFolder) {
    const std::string game(gameFolder);
    UndoFiles undo;
    const std::string path = game + recordPath;
    const std::optional<std::string> text = fs.readFile(path);
    if (!text) {
        undo.refusal =
            "In " + game + " gibt es kein lesbares Installationsprotokoll (" + path +
            "), deshalb lässt sich die Installation nicht rückgängig machen. Es wurde nichts verändert.";
        return undo;
    }
    const RecordContents contents = ParseRecord(*text);
    if (!contents.unreadLines.empty()) {
        undo.refusal = "Das Installationsprotokoll " + path + " ist beschädigt (Zeile " +
                       std::to_string(contents.unreadLines.front()) +
                       "), deshalb wird nichts rückgängig gemacht. Es wurde nichts verändert.";
        return undo;
    }
    for (const RecordedFile& file : contents.files)
        undoFile(fs, game, file, undo);
    for (const std::string& name : contents.entries)
        undoEntry(fs, game, name, undo);
    undo.createdFolders = contents.folders;
    undo.archiveBytesBefore = contents.archiveBytesBefore;
    undo.importedBytes = contents.importedBytes;
    return undo;
}

bool NeedsCompaction(platform::FileSystem& fs, std::string_view gameFolder, const UndoFiles& files) {
    const std::string game(gameFolder);
    const std::optional<std::uint64_t> now = fs.fileSize(game + "models\\gta3.img");
    if (!files.archiveBytesBefore || !now || *now <= *files.archiveBytesBefore + files.importedBytes)
        return false;
    // The rewritten copy lies beside the archive until it replaces it.
    const std::optional<std::uint64_t> free = fs.freeSpace(game);
    return !free || *free >= *files.archiveBytesBefore + spaceMarginBytes;
}

UndoEnd FinishUndo(platform::FileSystem& fs, std::string_view gameFolder, const UndoFiles& files,
                   const std::vector<InstallFailure>& toolFailures, std::string_view compactionNote) {
    const std::string game(gameFolder);
    std::vector<InstallFailure> failures = files.failures;
    failures.insert(failures.end(), toolFailures.begin(), toolFailures.end());
    if (!files.changedByPlayer.empty() || !failures.empty())
        return {.complete = false, .message = leftOver(fs, game, files, failures)};

    // The backups first and the record after them: until the record is gone a second undo can still run,
    // and it tells a restored file by its hash, not by its backup.
    const std::string backupRoot = game + backupFolderName;
    std::vector<std::string> kept;
    CollectFiles(fs, backupRoot, "*", true, kept);
    for (const std::string& file : kept) {
        if (file == game + recordPath)
            continue;
        if (const platform::FileOutcome removed = fs.removeFile(file); !removed.ok)
            failures.push_back({file, "ließ sich nicht entfernen (" + removed.reason + ")"});
    }
    if (failures.empty()) {
        if (const platform::FileOutcome removed = fs.removeFile(game + recordPath); !removed.ok)
            failures.push_back({game + recordPath, "ließ sich nicht entfernen (" + removed.reason + ")"});
    }
    if (!failures.empty())
        return {.complete = false, .message = leftOver(fs, game, files, failures)};
    // The record is gone: the undo is done. What is left now is named, but there is nothing to undo again.
    std::vector<InstallFailure> leftovers;
    removeTree(fs, backupRoot, leftovers);
    std::string text = "Velmora wurde entfernt: " + std::to_string(files.restored) +
                       (files.restored == 1 ? " Datei" : " Dateien") + " des Spiels wiederhergestellt, " +
                       std::to_string(files.removed) + (files.removed == 1 ? " Datei" : " Dateien") +
                       " des Mods entfernt, " + std::to_string(files.archiveLines.size()) +
                       (files.archiveLines.size() == 1 ? " Eintrag" : " Einträge") +
                       " in gta3.img zurückgesetzt. Der Spielordner ist wieder so wie vor der Installation." +
                       std::string(compactionNote);
    for (auto folder = files.createdFolders.rbegin(); folder != files.createdFolders.rend(); ++folder) {
        if (const platform::FileOutcome removed = fs.removeFolder(game + *folder); !removed.ok)
            text += "\n\nDer Ordner " + game + *folder +
                    " bleibt, weil er Dateien enthält, die nicht von Velmora stammen (" + removed.reason +
                    ").";
    }
    for (const InstallFailure& leftover : leftovers)
        text +=
            "\n\nÜbrig bleibt " + leftover.what + ": " + leftover.reason + "; du kannst es selbst löschen.";
    return {.complete = true, .message = text};
}

} // namespace velmora::install
