/*
 * Prepares the archive's originals for keeping without touching the archive itself: it makes the
 * folders, has the archive's size recorded once, then records every import and collects the export
 * lines still needed. The record and the files already in the backup folder together decide
 * whether an original is kept. The first failure ends the work, and the lines gathered until then
 * are returned with it.
 */
#include "installation/kept_entries.h"

#include "installation/archive_script.h"
#include "installation/game_folder.h"
#include "installation/installation_record.h"
#include "installation/space_units.h"

#include <algorithm>

namespace velmora::install {

namespace {

std::string folded(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    return lower;
}

} // namespace

// A quoted path C:\mod\car.dff gives car.dff; a path without a backslash is taken whole.
std::string EntryNameOf(std::string_view importLine) {
    const std::string_view file = QuotedPath(importLine);
    const std::size_t separator = file.find_last_of('\\');
    return std::string(separator == std::string_view::npos ? file : file.substr(separator + 1));
}

KeptEntries KeepArchiveOriginals(platform::FileSystem& fs, InstallationRecord& record,
                                 const GameFolder& gameFolder, const std::vector<std::string>& importLines) {
    KeptEntries kept;
    for (const std::string& folder : {gameFolder.backup("models"), gameFolder.keptEntries()}) {
        kept.outcome = fs.createFolder(folder);
        if (!kept.outcome.ok)
            return kept;
    }
    // Measured only while the record has no size yet: after an earlier import the archive's size
    // is no longer the original one.
    if (!importLines.empty() && !record.contents().archiveBytesBefore) {
        const std::optional<std::uint64_t> before = fs.fileSize(gameFolder.archive());
        std::uint64_t imported = 0;
        // Counts whole sectors, as the archive stores them; a file whose size cannot be read adds
        // 0 and does not stop the work here.
        for (const std::string& line : importLines)
            imported += inSectors(fs.fileSize(QuotedPath(line)).value_or(0));
        kept.outcome = before
                           ? record.archiveMeasured(*before, imported)
                           : platform::FileOutcome::failure("die Größe von gta3.img ließ sich nicht lesen");
        if (!kept.outcome.ok)
            return kept;
    }
    std::vector<std::string> exported;
    for (const std::string& line : importLines) {
        const std::string name = EntryNameOf(line);
        const std::string path = gameFolder.keptEntry(name);
        // A kept file the record does not name is the original of an entry an earlier undo left to the
        // player: taking it for this installation's original would lose the player's entry.
        if (fs.fileExists(path) && !record.contents().hasEntry(name)) {
            kept.outcome = platform::FileOutcome::failure(
                "in " + path +
                " liegt noch das Original eines Eintrags, den eine frühere Deinstallation dir "
                "gelassen hat; verschiebe die Datei an einen anderen Ort");
            return kept;
        }
        // Has to follow the check above: once the name is recorded, hasEntry is true and a foreign
        // kept file would pass as this entry's original.
        const std::optional<std::string> imported = fs.readFile(QuotedPath(line));
        kept.outcome = imported
                           ? record.entryImported(name, *imported)
                           : platform::FileOutcome::failure("die Datei " + std::string(QuotedPath(line)) +
                                                            " ließ sich nicht lesen");
        if (!kept.outcome.ok)
            return kept;
        // The file system compares names without letter case, as the archive does.
        if (fs.fileExists(path) ||
            std::find(exported.begin(), exported.end(), folded(name)) != exported.end())
            continue;
        // Two lines may name one entry, say Car.dff and car.dff. No export has run yet, so the
        // second finds no kept file either, and only this list stops a second export.
        exported.push_back(folded(name));
        kept.exportLines.push_back(ExportLine(name, path));
    }
    return kept;
}

} // namespace velmora::install
