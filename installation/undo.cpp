#include "installation/undo.h"

#include "installation/archive_script.h"
#include "installation/game_folder.h"
#include "installation/kept_entries.h"
#include "installation/leftovers.h"
#include "installation/sha256.h"
#include "installation/space_units.h"
#include "installation/work_progress.h"
#include "platform/collect_files.h"
#include "platform/file_system.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace velmora::install {

namespace {

const std::string pressAgain =
    "Behebe das und klicke noch einmal auf \"Deinstallieren\", um den Rest zu erledigen.";

std::string inArchive(const std::string& name) {
    return name + " in gta3.img";
}

const char* const endedWithTheProgram = "die Deinstallation endete mit dem Programm";

// Whether the work ends with the program before `relative` (then a failure says so, and nothing may be
// removed on the strength of what was compared); if not, `relative` is the file at hand from now on.
bool endsBefore(WorkProgress* progress, const GameFolder& game, std::string relative, UndoFiles& undo) {
    if (progress == nullptr)
        return false;
    if (progress->stopping()) {
        undo.failures.push_back({game.path(), endedWithTheProgram});
        return true;
    }
    progress->working(std::move(relative));
    return false;
}

// Puts the recorded file back as it was before the first installation, unless it holds other bytes than
// those the installation wrote.
void undoFile(platform::FileSystem& fs, const GameFolder& game, const RecordedFile& file, UndoFiles& undo) {
    const std::string path = game.file(file.path);
    const std::string backup = game.backup(file.path);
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
    if (current && *currentHash != file.sha256 && currentHash != file.originalSha256) {
        undo.changed.push_back({path, file.originalSha256 ? backup : std::string()});
        if (!file.originalSha256)
            undo.usedBackups.push_back(backup); // a later installation's copy of the mod's file, if any
        return;
    }
    // Under the path the record names: the original, or a later installation's copy of the mod's file.
    undo.usedBackups.push_back(backup);
    if (currentHash == file.originalSha256)
        return; // the original, or not there where the installation added it: done before
    if (!file.originalSha256) {
        if (const platform::FileOutcome removed = fs.removeFile(path); !removed.ok)
            undo.failures.push_back({path, "ließ sich nicht entfernen (" + removed.reason + ")"});
        else
            ++undo.removed;
        return;
    }
    // Only the very bytes backed up go back; a backup changed since would put a wrong file in place. The
    // backup is hashed as it is copied, and the copy replaces nothing unless it is the original.
    if (!fs.fileExists(backup)) {
        undo.failures.push_back({path, "die Sicherung " + backup + " fehlt"});
        return;
    }
    Sha256 digest;
    bool original = true;
    const platform::FileOutcome copied =
        fs.copyFileWatched(backup, path,
                           {.copied = [&](std::string_view piece) { digest.add(piece); },
                            .beforeReplacing =
                                [&] {
                                    original = digest.finish() == *file.originalSha256;
                                    return original
                                               ? platform::FileOutcome::success()
                                               : platform::FileOutcome::failure("nicht die Originaldatei");
                                }});
    if (!original)
        undo.failures.push_back({path, "die Sicherung " + backup + " ist nicht mehr die Originaldatei"});
    else if (!copied.ok)
        undo.failures.push_back({path, "ließ sich nicht wiederherstellen (" + copied.reason + ")"});
    else
        ++undo.restored;
}

// `now`: the entry as the archive holds it (size 0: there is none). The kept original tells what was
// there before: bytes, an empty file where the archive had no such entry, or no file where the archive
// never got the installation's import. Both are compared by their digests, read through a fixed buffer.
void undoEntry(platform::FileSystem& fs, const GameFolder& game, const RecordedEntry& entry,
               const FileDigest& now, UndoFiles& undo) {
    const std::string kept = game.keptEntry(entry.name);
    std::optional<FileDigest> original;
    if (fs.fileExists(kept)) {
        original = DigestOfFile(fs, kept);
        if (!original) {
            undo.failures.push_back(
                {inArchive(entry.name), "die Sicherung " + kept + " ließ sich nicht lesen"});
            return;
        }
    }
    const bool none = now.size == 0;
    // A record of the first format has no hash: there, whatever is not the original counts as the mod's.
    const bool mods = entry.sha256 ? now.sha256 == *entry.sha256 : original && !none && now != *original;
    if (mods && !original) {
        undo.failures.push_back({inArchive(entry.name),
                                 "Original fehlt: die Sicherung " + kept +
                                     " gibt es nicht mehr, deshalb behält der Eintrag die Bytes des Mods"});
        return;
    }
    if (!original)
        return; // the import never reached the archive
    if (!mods && !none && now != *original) {
        undo.changed.push_back({inArchive(entry.name), original->size == 0 ? std::string() : kept});
        if (original->size == 0)
            undo.usedBackups.push_back(kept);
        return;
    }
    undo.usedBackups.push_back(kept);
    if (now == *original)
        return; // done before
    // The mod's bytes, or the entry removed by the player where it had an original: it goes back.
    undo.archiveLines.push_back(original->size == 0 ? DeleteLine(entry.name) : ImportLine(kept));
    undo.restoringBytes += inSectors(original->size);
}

bool holdsAnything(platform::FileSystem& fs, const std::string& folder) {
    const std::vector<platform::FoundEntry> found = fs.list(folder + "\\*");
    return std::any_of(found.begin(), found.end(), [](const platform::FoundEntry& entry) {
        return entry.name != "." && entry.name != "..";
    });
}

// Removes the folders below and including `folder` that hold nothing; a folder with files stays.
void removeEmptyFolders(platform::FileSystem& fs, const std::string& folder,
                        std::vector<InstallFailure>& failures) {
    for (const platform::FoundEntry& entry : fs.list(folder + "\\*")) {
        if (entry.name != "." && entry.name != ".." && entry.isDirectory() && !entry.isReparsePoint())
            removeEmptyFolders(fs, folder + "\\" + entry.name, failures);
    }
    if (holdsAnything(fs, folder))
        return;
    if (const platform::FileOutcome removed = fs.removeFolder(folder); !removed.ok)
        failures.push_back({folder, "ließ sich nicht entfernen (" + removed.reason + ")"});
}

std::string changedList(const UndoFiles& files) {
    if (files.changed.empty())
        return {};
    std::string text = "\n\nWas du seit der Installation verändert hast, bleibt, wie es ist:";
    for (const KeptChange& change : files.changed) {
        text += "\n- " + change.shown +
                (change.original.empty() ? " (vor der Installation gab es das nicht)"
                                         : " (das Original liegt in " + change.original + ")");
    }
    return text;
}

std::string leftOver(const GameFolder& game, const UndoFiles& files,
                     const std::vector<InstallFailure>& failures) {
    std::string text = "Velmora wurde nicht vollständig entfernt.\n";
    for (const InstallFailure& failure : failures)
        text += "\n- " + failure.what + ": " + failure.reason;
    return text + changedList(files) + "\n\nDie Sicherungen und das Installationsprotokoll in " +
           game.file(backupFolderName) + " bleiben erhalten. " + pressAgain;
}

std::string counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

} // namespace

bool HasInstallationRecord(platform::FileSystem& fs, const GameFolder& gameFolder) {
    return fs.fileExists(gameFolder.record());
}

UndoFiles UndoCopiedFiles(platform::FileSystem& fs, const GameFolder& gameFolder, WorkProgress* progress) {
    UndoFiles undo;
    const std::string path = gameFolder.record();
    const std::optional<std::string> text = fs.readFile(path);
    if (!text) {
        undo.refusal =
            "In " + gameFolder.path() + " gibt es kein lesbares Installationsprotokoll (" + path +
            "), deshalb lässt sich die Installation nicht rückgängig machen. Es wurde nichts verändert.";
        return undo;
    }
    const RecordContents contents = ParseRecord(*text);
    if (!contents.damage.empty()) {
        undo.refusal = "Das Installationsprotokoll " + path + " " + contents.damage +
                       ", deshalb wird nichts rückgängig gemacht. Es wurde nichts verändert.";
        return undo;
    }
    for (const InstallFailure& leftover : RemoveLeftovers(fs, gameFolder)) {
        undo.failures.push_back(
            {leftover.what, "die vorläufige Datei eines abgebrochenen Laufs ließ sich nicht "
                            "entfernen (" +
                                leftover.reason + ")"});
    }
    // What the comparisons read, measured before: each file as it is now and its kept original.
    std::vector<std::uint64_t> bytes;
    if (progress != nullptr) {
        for (const RecordedFile& file : contents.files)
            bytes.push_back(fs.fileSize(gameFolder.file(file.path)).value_or(0) +
                            fs.fileSize(gameFolder.backup(file.path)).value_or(0));
        progress->begin(std::accumulate(bytes.begin(), bytes.end(), std::uint64_t{0}));
    }
    for (std::size_t index = 0; index < contents.files.size(); ++index) {
        const RecordedFile& file = contents.files[index];
        if (endsBefore(progress, gameFolder, file.path, undo))
            break;
        undoFile(fs, gameFolder, file, undo);
        if (progress != nullptr)
            progress->done(bytes[index]);
    }
    undo.entries = contents.entries;
    undo.createdFolders = contents.folders;
    undo.archiveBytesBefore = contents.archiveBytesBefore;
    undo.importedBytes = contents.importedBytes;
    return undo;
}

std::vector<std::string> EntryCheckLines(platform::FileSystem& fs, const GameFolder& gameFolder,
                                         UndoFiles& files) {
    if (files.entries.empty())
        return {};
    for (const std::string& folder : {gameFolder.backup("models"), gameFolder.currentEntries()}) {
        if (const platform::FileOutcome made = fs.createFolder(folder); !made.ok) {
            files.failures.push_back({folder, "ließ sich nicht anlegen (" + made.reason + ")"});
            return {};
        }
    }
    std::vector<std::string> earlier;
    platform::CollectFiles(fs, gameFolder.currentEntries(), "*", false, earlier);
    for (const std::string& file : earlier) {
        if (const platform::FileOutcome removed = fs.removeFile(file); !removed.ok) {
            files.failures.push_back({file, "ließ sich nicht entfernen (" + removed.reason + ")"});
            return {};
        }
    }
    std::vector<std::string> lines;
    for (const RecordedEntry& entry : files.entries)
        lines.push_back(ExportLine(entry.name, gameFolder.currentEntry(entry.name)));
    return lines;
}

void UndoEntries(platform::FileSystem& fs, const GameFolder& gameFolder, UndoFiles& files,
                 WorkProgress* progress) {
    if (progress != nullptr) {
        std::uint64_t total = 0;
        for (const RecordedEntry& entry : files.entries)
            total += fs.fileSize(gameFolder.currentEntry(entry.name)).value_or(0);
        progress->begin(total);
    }
    for (const RecordedEntry& entry : files.entries) {
        const std::string exported = gameFolder.currentEntry(entry.name);
        if (endsBefore(progress, gameFolder, exported.substr(gameFolder.path().size()), files))
            return;
        const std::optional<FileDigest> now = DigestOfFile(fs, exported);
        if (!now) {
            files.failures.push_back({inArchive(entry.name),
                                      "der Eintrag ließ sich nicht mit dem vergleichen, was Velmora "
                                      "eingetragen hat (sein Export fehlt)"});
            continue;
        }
        undoEntry(fs, gameFolder, entry, *now, files);
        if (progress != nullptr)
            progress->done(now->size);
    }
}

bool NeedsCompaction(platform::FileSystem& fs, const GameFolder& gameFolder, const UndoFiles& files) {
    const std::optional<std::uint64_t> now = fs.fileSize(gameFolder.archive());
    if (!files.archiveBytesBefore || !now || *now <= *files.archiveBytesBefore + files.importedBytes)
        return false;
    // The rewritten copy lies beside the archive until it replaces it.
    const std::optional<std::uint64_t> free = fs.freeSpace(gameFolder.path());
    return !free || *free >= *files.archiveBytesBefore + spaceMarginBytes;
}

UndoEnd FinishUndo(platform::FileSystem& fs, const GameFolder& game, const UndoFiles& files,
                   const std::vector<InstallFailure>& toolFailures, std::string_view compactionNote) {
    std::vector<InstallFailure> failures = files.failures;
    failures.insert(failures.end(), toolFailures.begin(), toolFailures.end());
    if (!failures.empty())
        return {.complete = false, .message = leftOver(game, files, failures)};

    // The backups first and the record after them: until the record is gone a second undo can still run,
    // and it tells a restored file by its hash, not by its backup. Only what the record names goes.
    std::vector<std::string> gone = files.usedBackups;
    platform::CollectFiles(fs, game.currentEntries(), "*", false, gone);
    for (const std::string& file : gone) {
        // Most paths the record names have no backup; Windows refuses to remove a file from a folder that
        // is not there.
        if (!fs.fileExists(file))
            continue;
        if (const platform::FileOutcome removed = fs.removeFile(file); !removed.ok)
            failures.push_back({file, "ließ sich nicht entfernen (" + removed.reason + ")"});
    }
    if (failures.empty()) {
        if (const platform::FileOutcome removed = fs.removeFile(game.record()); !removed.ok)
            failures.push_back({game.record(), "ließ sich nicht entfernen (" + removed.reason + ")"});
    }
    if (!failures.empty())
        return {.complete = false, .message = leftOver(game, files, failures)};

    // The record is gone: the undo is done. What is left now is named, but there is nothing to undo again.
    std::string left;
    for (auto folder = files.createdFolders.rbegin(); folder != files.createdFolders.rend(); ++folder) {
        const std::string path = game.file(*folder);
        if (const platform::FileOutcome removed = fs.removeFolder(path); removed.ok)
            continue;
        else if (holdsAnything(fs, path))
            left += "\n\nDer Ordner " + path +
                    " bleibt, weil noch Dateien darin liegen, die du hineingelegt "
                    "oder verändert hast.";
        else
            left += "\n\nDer Ordner " + path + " ließ sich nicht entfernen: " + removed.reason;
    }
    const std::string backupRoot = game.file(backupFolderName);
    std::vector<std::string> kept;
    platform::CollectFiles(fs, backupRoot, "*", true, kept);
    for (const std::string& file : kept) {
        if (std::none_of(files.changed.begin(), files.changed.end(),
                         [&](const KeptChange& change) { return change.original == file; }))
            left +=
                "\n\nÜbrig bleibt " + file +
                ": Das Installationsprotokoll nennt diese Datei nicht, deshalb hat die Deinstallation sie "
                "nicht gelöscht.";
    }
    std::vector<InstallFailure> folders;
    removeEmptyFolders(fs, backupRoot, folders);
    for (const InstallFailure& folder : folders)
        left += "\n\nÜbrig bleibt " + folder.what + ": " + folder.reason + "; du kannst es selbst löschen.";
    const bool asBefore = files.changed.empty() && left.empty();
    return {.complete = true,
            .message = "Velmora wurde entfernt: " + counted(files.restored, "Datei", "Dateien") +
                       " des Spiels wiederhergestellt, " + counted(files.removed, "Datei", "Dateien") +
                       " des Mods entfernt, " + counted(files.archiveLines.size(), "Eintrag", "Einträge") +
                       " in gta3.img zurückgesetzt." +
                       (asBefore ? " Der Spielordner ist wieder so wie vor der Installation." : "") +
                       std::string(compactionNote) + changedList(files) + left +
                       (asBefore ? "" : "\n\nAlles andere ist wieder so wie vor der Installation.")};
}

} // namespace velmora::install
