#include "imgarchive/archive.h"

#include "imgarchive/archive_error.h"
#include "imgarchive/entry_name.h"
#include "imgarchive/journal.h"
#include "imgarchive/reading_rules.h"
#include "imgarchive/text_encoding.h"

#include <algorithm>

namespace velmora::imgarchive {
namespace {

std::string thousands(std::uint64_t number) {
    const std::string digits = std::to_string(number);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += '.';
        }
        grouped += digits[i];
    }
    return grouped;
}

Bytes readWholeFile(File& file, const std::filesystem::path& path) {
    const std::uint64_t size = file.size();
    if (size == 0) {
        throw ArchiveError("Datei ist leer: " + displayText(path));
    }
    if (size > std::uint64_t{largestEntrySectors} * sectorBytes) {
        throw ArchiveError("Datei zu groß: " + displayText(path) + " hat " + thousands(size) +
                           " Bytes, erlaubt sind höchstens " +
                           thousands(std::uint64_t{largestEntrySectors} * sectorBytes) + " Bytes");
    }
    // Read straight into whole sectors, as the archive stores it.
    Bytes content(static_cast<std::size_t>(sectorsFor(size) * sectorBytes));
    file.read(0, std::span(content).first(static_cast<std::size_t>(size)));
    return content;
}

// Journals the old bytes of every region a save overwrites in place, and each file's old length.
Journal rollBackJournalFor(const std::vector<PlannedWrite>& writes, ArchiveFiles& files) {
    Journal journal{JournalKind::rollBack, {}};
    const std::vector<FileRole> roles =
        files.directory ? std::vector{FileRole::data, FileRole::directory} : std::vector{FileRole::data};
    for (const FileRole role : roles) {
        File& file = files.fileOf(role);
        FileBefore before{role, file.size(), {}};
        for (const PlannedWrite& write : writes) {
            if (write.file != role || write.offset >= before.oldLength) {
                continue;
            }
            SavedRegion region{write.offset, Bytes(static_cast<std::size_t>(
                                                 std::min(write.end(), before.oldLength) - write.offset))};
            file.read(region.offset, region.oldBytes);
            before.regions.push_back(std::move(region));
        }
        journal.files.push_back(std::move(before));
    }
    return journal;
}

} // namespace

Archive Archive::open(FileSystem& fs, const std::filesystem::path& path) {
    ArchivePaths paths = ArchivePaths::of(path);
    recoverArchive(fs, paths);
    ArchiveFiles files = openArchiveFiles(fs, paths, OpenMode::readWrite);
    return Archive(fs, std::move(paths), std::move(files));
}

Archive::Archive(FileSystem& fs, ArchivePaths paths, ArchiveFiles files)
    : fs_(&fs)
    , paths_(std::move(paths))
    , files_(std::move(files))
    , image_(readDirectory(files_))
    , appendAt_(appendSector(image_)) {
    RulesCheck check = checkReadingRules(image_);
    const auto& breaches = check.breaches;
    if (!breaches.empty()) {
        throw ArchiveError("Das Archiv verletzt schon die Leseregeln des Spiels und wird nicht verändert: " +
                           breaches.front() + " (" + std::to_string(breaches.size()) +
                           " Verstöße; Einzelheiten mit SparkCS -check, Reparatur mit SparkCS -rebuild)");
    }
    names_ = std::move(check.names);
}

Bytes Archive::readEntry(const Record& record) {
    return readRecordSectors(*files_.data, record);
}

ImportResult Archive::import(const std::filesystem::path& file) {
    const std::string name = displayText(file.filename());
    if (const auto problem = nameProblem(name)) {
        throw ArchiveError(*problem);
    }
    const auto source = fs_->open(file, OpenMode::read);
    PendingEntry entry{name, readWholeFile(*source, file)};

    const auto queued =
        std::ranges::find_if(pending_, [&](const PendingEntry& p) { return sameName(p.name, name); });
    std::uint64_t queuedSectors = 0;
    for (const PendingEntry& p : pending_) {
        queuedSectors += sameName(p.name, name) ? 0 : sectorsFor(p.content.size());
    }
    // A rough bound that ignores a possible directory growth; save() checks exactly.
    if (appendAt_ + queuedSectors + sectorsFor(entry.content.size()) > fourGiBSector) {
        throw ArchiveError("Kein Platz mehr: mit " + name + " würde das Archiv größer als 4 GiB");
    }
    const bool replaces = names_.find(name).has_value();
    if (queued != pending_.end()) {
        *queued = std::move(entry);
    } else {
        pending_.push_back(std::move(entry));
    }
    return ImportResult{name, replaces};
}

void Archive::save() {
    if (unrecovered_) {
        throw ArchiveError("Das Archiv muss neu geöffnet werden: ein abgebrochenes Speichern wird erst dann "
                           "zurückgenommen");
    }
    SavePlan plan = planSave(image_, names_, pending_, [this](const Record& r) { return readEntry(r); });
    if (plan.writes.empty()) {
        return;
    }
    // A last guard: a layout fault of this program must never reach the player's archive.
    RulesCheck check = checkReadingRules(plan.result);
    if (!check.breaches.empty()) {
        throw ArchiveError(
            "Interner Fehler, Archiv nicht verändert: die neue Anordnung verletzt eine Leseregel: " +
            check.breaches.front());
    }
    commit(plan);
    image_ = std::move(plan.result);
    names_ = std::move(check.names);
    appendAt_ = appendSector(image_);
    pending_.clear();
}

void Archive::commit(const SavePlan& plan) {
    const Journal journal = rollBackJournalFor(plan.writes, files_);
    try {
        writeJournal(*fs_, paths_, journal);
    } catch (const ArchiveError&) {
        // Nothing is changed yet; a journal left behind would only be rolled back later for nothing.
        if (fs_->exists(paths_.journal())) {
            fs_->remove(paths_.journal());
        }
        throw;
    }
    try {
        for (const PlannedWrite& write : plan.writes) {
            files_.fileOf(write.file).write(write.offset, write.bytes);
        }
        files_.data->flush();
        if (files_.directory) {
            files_.directory->flush();
        }
        fs_->remove(paths_.journal());
    } catch (const ArchiveError&) {
        // Put the old state back now. If that fails too, the journal does it at the next open; until then
        // the files hold an unknown mix, so no further save may journal them as the old state.
        unrecovered_ = true;
        restoreFiles(journal, files_);
        fs_->remove(paths_.journal());
        unrecovered_ = false;
        throw;
    }
}

} // namespace velmora::imgarchive
