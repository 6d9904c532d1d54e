#include "imgarchive/archive.h"

#include "imgarchive/archive_error.h"
#include "imgarchive/entry_name.h"
#include "imgarchive/journal.h"
#include "imgarchive/reading_rules.h"
#include "imgarchive/recovery.h"
#include "imgarchive/replace_file.h"
#include "imgarchive/text_encoding.h"

#include <algorithm>
#include <new>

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

// Open imports the save copies straight from their files; beyond these, files are read into memory, so
// that a script of many thousands of imports stays within what the system lets a process hold open.
constexpr std::size_t openImportsAtMost = 256;
// What the save copies at a time from an open import, and how many bytes of them go out in one write.
constexpr std::size_t copyPiece = std::size_t{1} << 20;

// Whether `path` names `own`, whether or not either exists yet: one file, or one name in one folder.
bool namesTheFile(FileSystem& fs, const std::filesystem::path& path, const std::filesystem::path& own) {
    if (fs.sameFile(path, own)) {
        return true;
    }
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    return sameName(displayText(path.filename()), displayText(own.filename())) &&
           fs.sameFile(folder, own.parent_path());
}

std::uint64_t checkedLength(File& file, const std::filesystem::path& path) {
    const std::uint64_t size = file.size();
    if (size == 0) {
        throw ArchiveError("Datei ist leer: " + shownPath(path));
    }
    if (size > std::uint64_t{largestEntrySectors} * sectorBytes) {
        throw ArchiveError("Datei zu groß: " + shownPath(path) + " hat " + thousands(size) +
                           " Bytes, erlaubt sind höchstens " +
                           thousands(std::uint64_t{largestEntrySectors} * sectorBytes) + " Bytes");
    }
    return size;
}

ReadBuffer readWholeFile(File& file, const std::filesystem::path& path, std::uint64_t size) {
    try {
        // Read straight into whole sectors, as the archive stores it; only the padding is zeroed.
        ReadBuffer content(static_cast<std::size_t>(sectorsFor(size) * sectorBytes));
        file.read(0, std::span(content).first(static_cast<std::size_t>(size)));
        std::fill(content.begin() + size, content.end(), std::uint8_t{0});
        return content;
    } catch (const std::bad_alloc&) {
        throw ArchiveError("Nicht genug Arbeitsspeicher für " + shownPath(path) + " (" + thousands(size) +
                           " Bytes)");
    }
}

// An open import must still be what it was at its -import line, as far as its length tells.
void checkUnchanged(const std::vector<PendingEntry>& pending) {
    for (const PendingEntry& entry : pending) {
        if (entry.source && entry.source->size() != entry.length) {
            throw ArchiveError("Datei wurde seit ihrem Import verändert: " + shownPath(entry.path) +
                               "; das Archiv ist unverändert");
        }
    }
}

// Writes a save's planned writes. Writes that continue one another (the appended entries) go out together;
// the bytes of open imports are copied through one buffer, a piece at a time, never held whole.
void writePlanned(const std::vector<PlannedWrite>& writes, ArchiveFiles& files) {
    std::vector<std::span<const std::uint8_t>> pieces;
    ReadBuffer buffer;
    std::size_t buffered = 0;
    FileRole role = FileRole::data;
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    const auto send = [&] {
        if (!pieces.empty()) {
            files.fileOf(role).writePieces(start, pieces);
        }
        pieces.clear();
        buffered = 0;
        start = end;
    };
    for (const PlannedWrite& write : writes) {
        if (!pieces.empty() && (write.file != role || write.offset != end)) {
            send();
        }
        if (pieces.empty()) {
            role = write.file;
            start = end = write.offset;
        }
        if (write.from == nullptr) {
            pieces.push_back(write.bytes);
            end = write.end();
            continue;
        }
        for (std::uint64_t done = 0; done < write.length;) {
            if (buffered == copyPiece) {
                send();
            }
            if (buffer.size() == 0) {
                buffer = ReadBuffer(copyPiece);
            }
            const auto take =
                static_cast<std::size_t>(std::min<std::uint64_t>(copyPiece - buffered, write.length - done));
            const auto into = std::span(buffer).subspan(buffered, take);
            const auto fromFile = static_cast<std::size_t>(
                std::min<std::uint64_t>(take, write.from->length - std::min(done, write.from->length)));
            write.from->source->read(done, into.first(fromFile));
            std::fill(into.begin() + static_cast<std::ptrdiff_t>(fromFile), into.end(), std::uint8_t{0});
            pieces.push_back(into);
            buffered += take;
            done += take;
            end += take;
        }
    }
    send();
}

// The roll-back journal of a save: each file's lengths before and after, the old and new bytes of every
// region it overwrites in place, and the identity of its first bytes.
Journal rollBackJournalFor(const std::vector<PlannedWrite>& writes, ArchiveFiles& files,
                           std::size_t oldCount) {
    Journal journal{JournalKind::rollBack, {}, {}, {}};
    const std::vector<FileRole> roles =
        files.directory ? std::vector{FileRole::data, FileRole::directory} : std::vector{FileRole::data};
    for (const FileRole role : roles) {
        File& file = files.fileOf(role);
        const bool holdsDirectory = &file == &files.directoryFile();
        ChangedFile changed{role, file.size(), 0, 0, 0, {}};
        changed.newLength = changed.oldLength;
        for (const PlannedWrite& write : writes) {
            if (write.file != role) {
                continue;
            }
            changed.newLength = std::max(changed.newLength, write.end());
            if (write.offset < changed.oldLength) {
                const auto length =
                    static_cast<std::size_t>(std::min(write.end(), changed.oldLength) - write.offset);
                SavedRegion region{write.offset, Bytes(length), {}};
                region.newBytes.assign(write.bytes.begin(),
                                       write.bytes.begin() + static_cast<std::ptrdiff_t>(length));
                changed.regions.push_back(std::move(region));
            }
        }
        const std::uint64_t directoryBytes =
            holdsDirectory ? firstRecordAt(files.version) + oldCount * recordBytes : 0;
        changed.identityLength = std::min(changed.oldLength, identitySpan(directoryBytes));
        // One read gives the identity and the old bytes of the regions within it.
        changed.identityChecksum = maskedChecksum(file, changed.identityLength, changed.regions, true);
        for (SavedRegion& region : changed.regions) {
            if (region.offset + region.oldBytes.size() > changed.identityLength) {
                file.read(region.offset, region.oldBytes);
            }
        }
        journal.changed.push_back(std::move(changed));
    }
    return journal;
}

} // namespace

Archive Archive::open(FileSystem& fs, const std::filesystem::path& path) {
    ArchivePaths paths = ArchivePaths::resolved(fs, path);
    std::vector<std::string> notes;
    ArchiveFiles files = openForChanges(fs, paths, notes);
    return Archive(fs, std::move(paths), std::move(files), std::move(notes));
}

Archive::Archive(FileSystem& fs, ArchivePaths paths, ArchiveFiles files, std::vector<std::string> notes)
    : fs_(&fs)
    , paths_(std::move(paths))
    , files_(std::move(files))
    , notes_(std::move(notes)) {
    RulesCheck check;
    try {
        image_ = readDirectory(files_);
        check = checkReadingRules(image_);
    } catch (const std::bad_alloc&) {
        throw ArchiveError("Nicht genug Arbeitsspeicher, um das Verzeichnis mit " +
                           std::to_string(image_.records.size()) + " Einträgen zu bearbeiten");
    }
    appendAt_ = appendSector(image_);
    const auto& breaches = check.breaches;
    if (!breaches.empty()) {
        throw ArchiveError("Das Archiv verletzt schon die Leseregeln des Spiels und wird nicht verändert: " +
                           breaches.front() + " (" + std::to_string(check.total) +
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
    auto source = fs_->open(file, OpenMode::read);
    const std::uint64_t length = checkedLength(*source, file);
    const std::optional<std::size_t> queued = pendingNames_.find(name);
    PendingEntry entry{name, length, nullptr, file, {}};
    if (openImports_ < openImportsAtMost || (queued && pending_[*queued].source)) {
        entry.source = std::move(source);
    } else {
        entry.content = readWholeFile(*source, file, length);
    }

    const std::uint64_t sectors = sectorsFor(length);
    const std::uint64_t replacedSectors = queued ? sectorsFor(pending_[*queued].length) : 0;
    const std::uint64_t queuedSectors = pendingSectors_ - replacedSectors + sectors;
    // A rough bound that ignores a possible directory growth; save() checks exactly.
    if (appendAt_ + queuedSectors > fourGiBSector) {
        throw ArchiveError("Kein Platz mehr: mit " + name + " würde das Archiv größer als 4 GiB");
    }
    const std::optional<std::size_t> existing = names_.find(name);
    const bool replaces = existing.has_value();
    if (existing) {
        std::erase(removals_, *existing);
    }
    if (queued) {
        openImports_ -= pending_[*queued].source ? 1 : 0;
    }
    openImports_ += entry.source ? 1 : 0;
    if (queued) {
        pending_[*queued] = std::move(entry);
    } else {
        pending_.push_back(std::move(entry));
        pendingNames_.add(name, pending_.size() - 1);
    }
    pendingSectors_ = queuedSectors;
    return ImportResult{name, replaces};
}

void Archive::refuseQueued(std::string_view name, std::string_view what) const {
    if (pendingNames_.find(name) ||
        (names_.find(name) && std::ranges::find(removals_, *names_.find(name)) != removals_.end())) {
        throw ArchiveError(std::string(name) + " hat eine Änderung, die noch nicht gespeichert ist; " +
                           std::string(what));
    }
}

ExportResult Archive::exportEntry(std::string_view name, const std::filesystem::path& file) {
    if (const auto problem = nameProblem(name)) {
        throw ArchiveError(*problem);
    }
    refuseQueued(name, "exportiere vor dem -import oder -delete oder nach dem -save");
    for (const std::filesystem::path& own : {paths_.data, paths_.directory, paths_.journal()}) {
        if (!own.empty() && namesTheFile(*fs_, file, own)) {
            throw ArchiveError(shownPath(file) +
                               " gehört zu dem Archiv, das dieses Skript geöffnet hat; dorthin wird nicht "
                               "exportiert");
        }
    }
    if (fs_->namesOtherThanAFile(file)) {
        throw ArchiveError(
            shownPath(file) +
            " ist keine gewöhnliche Datei (ein Ordner, ein Gerät, eine Pipe, ein FIFO oder ein "
            "Verweis); dorthin wird nicht exportiert");
    }
    // Its bytes are copied only at the save.
    for (const PendingEntry& entry : pending_) {
        if (fs_->sameFile(file, entry.path)) {
            throw ArchiveError(shownPath(file) +
                               " ist zum Import vorgemerkt und wird erst beim -save gelesen; dorthin wird "
                               "nicht exportiert");
        }
    }
    const std::optional<std::size_t> record = names_.find(name);
    ExportResult result{std::string(name), record.has_value(), 0};
    Bytes bytes;
    if (record) {
        result.name = image_.records[*record].name;
        bytes = readEntry(image_.records[*record]);
        result.bytes = bytes.size();
    }
    // Said as what the player wrote: the create below would name only the temporary file.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (!fs_->exists(folder)) {
        throw ArchiveError("Ordner nicht gefunden: " + shownPath(folder) + " (SparkCS legt keinen an, " +
                           shownPath(file.filename()) + " wird nicht geschrieben)");
    }
    replaceFile(*fs_, file, bytes);
    return result;
}

bool Archive::remove(std::string_view name) {
    if (const auto problem = nameProblem(name)) {
        throw ArchiveError(*problem);
    }
    if (pendingNames_.find(name)) {
        throw ArchiveError(std::string(name) + " ist zum Import vorgemerkt; lösche vor dem -import oder nach "
                                               "dem -save");
    }
    const std::optional<std::size_t> record = names_.find(name);
    if (!record) {
        return false;
    }
    if (std::ranges::find(removals_, *record) == removals_.end()) {
        removals_.push_back(*record);
    }
    return true;
}

void Archive::save() {
    if (unrecovered_) {
        throw ArchiveError("Das Archiv muss neu geöffnet werden: ein abgebrochenes Speichern wird erst dann "
                           "zurückgenommen");
    }
    checkUnchanged(pending_);
    SavePlan plan;
    ChangedCheck check;
    try {
        plan =
            planSave(image_, names_, pending_, removals_, [this](const Record& r) { return readEntry(r); });
        if (plan.writes.empty()) {
            return;
        }
        // A last guard: a layout fault of this program must never reach the player's archive. The
        // directory as it is was checked in full when it was opened.
        check = checkChangedDirectory(image_, names_, plan.result);
        // So that bringing the index up to date once the save is on disk allocates nothing.
        names_.reserveMore(check.pointTo.size());
    } catch (const std::bad_alloc&) {
        throw ArchiveError("Nicht genug Arbeitsspeicher zum Speichern; das Archiv ist unverändert");
    }
    if (!check.breaches.empty()) {
        throw ArchiveError(
            "Interner Fehler, Archiv nicht verändert: die neue Anordnung verletzt eine Leseregel: " +
            check.breaches.front());
    }
    retiredProbes_ += check.probes;
    commit(plan);
    image_ = std::move(plan.result);
    if (check.rebuilt) {
        retiredProbes_ += names_.probes();
        names_ = std::move(*check.rebuilt);
    } else {
        for (const std::size_t record : check.pointTo) {
            names_.point(image_.records[record].name, record);
        }
    }
    appendAt_ = appendSector(image_);
    pending_.clear();
    removals_.clear();
    retiredProbes_ += pendingNames_.probes();
    pendingNames_ = NameIndex();
    pendingSectors_ = 0;
    openImports_ = 0;
}

void Archive::commit(const SavePlan& plan) {
    const Journal journal = rollBackJournalFor(plan.writes, files_, image_.records.size());
    try {
        writeJournal(*fs_, paths_, journal);
    } catch (...) {
        // Nothing is changed yet; a journal left behind would only be rolled back later for nothing.
        if (fs_->exists(paths_.journal())) {
            fs_->remove(paths_.journal());
        }
        throw;
    }
    try {
        writePlanned(plan.writes, files_);
        files_.data->flush();
        if (files_.directory) {
            files_.directory->flush();
        }
        // The commit. The removal is not waited for: until the folder is next flushed (by the next save's
        // journal, or by the system within seconds) a power loss may bring the journal back, and the next
        // open then rolls this save back to the old archive, whole. Waiting would cost another commit of
        // the file system's own journal on every save.
        fs_->removeWithoutFlush(paths_.journal());
    } catch (...) {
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
