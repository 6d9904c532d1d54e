#include "imgarchive/recovery.h"

#include "imgarchive/archive_error.h"
#include "imgarchive/journal.h"
#include "imgarchive/text_encoding.h"

#include <algorithm>
#include <optional>

namespace velmora::imgarchive {
namespace {

// No journal of this tool comes near this size; a bigger file is not read into memory to find out.
constexpr std::uint64_t largestJournal = std::uint64_t{256} << 20;

enum class Found { whole, cutShort, foreign };

struct ReadJournal {
    Found found = Found::foreign;
    std::optional<Journal> journal;
};

// A journal whose writing was cut short is empty, zeros where its bytes never reached the disk, or a
// beginning of a journal; anything else there is not this tool's.
ReadJournal readJournal(FileSystem& fs, const ArchivePaths& paths) {
    const auto file = fs.open(paths.journal(), OpenMode::read);
    const std::uint64_t size = file->size();
    if (size > largestJournal) {
        return {};
    }
    Bytes bytes(static_cast<std::size_t>(size));
    file->read(0, bytes);
    if (auto journal = decodeJournal(bytes)) {
        return {Found::whole, std::move(journal)};
    }
    const Bytes start = encodeJournal(Journal{});
    const std::size_t compared = std::min(bytes.size(), std::size_t{8});
    const bool beginning =
        std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(compared), start.begin());
    const bool zeros = std::ranges::all_of(bytes, [](std::uint8_t b) { return b == 0; });
    return {beginning || zeros ? Found::cutShort : Found::foreign, std::nullopt};
}

std::filesystem::path setAside(FileSystem& fs, const std::filesystem::path& path) {
    for (int number = 1;; ++number) {
        std::filesystem::path aside = path;
        aside += number == 1 ? std::string(".fremd") : ".fremd" + std::to_string(number);
        if (!fs.exists(aside)) {
            fs.rename(path, aside);
            return aside;
        }
    }
}

bool fitsReplacement(FileSystem& fs, const ArchivePaths& paths, ArchiveFiles& files, const Journal& journal) {
    for (const ReplacedFile& replaced : journal.replaced) {
        if (replaced.role == FileRole::directory && !files.directory) {
            return false;
        }
        File& target = files.fileOf(replaced.role);
        const auto replacement = paths.replacement(paths.pathOf(replaced.role));
        if (fs.exists(replacement)) {
            const auto waiting = fs.open(replacement, OpenMode::read);
            if (identify(target, replaced.original.identityLength) != replaced.original ||
                identify(*waiting, replaced.replacement.identityLength) != replaced.replacement) {
                return false;
            }
        } else if (identify(target, replaced.replacement.identityLength) != replaced.replacement) {
            return false;
        }
    }
    return !journal.replaced.empty();
}

bool fitsRollBack(ArchiveFiles& files, const Journal& journal) {
    const std::size_t roles = files.directory ? 2 : 1;
    if (journal.changed.size() != roles) {
        return false;
    }
    return std::ranges::all_of(journal.changed, [&](const ChangedFile& changed) {
        return (changed.role == FileRole::data || files.directory) &&
               fitsChangedFile(files.fileOf(changed.role), changed);
    });
}

void removeStaleReplacements(FileSystem& fs, const ArchivePaths& paths) {
    for (const auto& target : {paths.data, paths.directory}) {
        const auto replacement = paths.replacement(target);
        if (fs.exists(replacement)) {
            fs.remove(replacement);
        }
    }
}

std::string asideNote(const std::string& what, const std::filesystem::path& aside) {
    return what + "; nicht angewendet, sondern beiseitegelegt als " + shownPath(aside.filename());
}

// Recovers with the archive's files open for writing. Returns the rebuild journal to complete when that
// is what is left to do (which needs the files closed).
std::optional<Journal> recoverHeld(FileSystem& fs, const ArchivePaths& paths, ArchiveFiles& files,
                                   std::vector<std::string>& notes) {
    if (fs.exists(paths.journal())) {
        ReadJournal read = readJournal(fs, paths);
        const std::string journalName = shownPath(paths.journal().filename());
        if (read.found == Found::cutShort) {
            fs.remove(paths.journal());
        } else if (read.found == Found::foreign) {
            notes.push_back(
                asideNote(journalName + " ist kein Journal dieses Werkzeugs", setAside(fs, paths.journal())));
        } else if (read.journal->kind == JournalKind::rollBack && fitsRollBack(files, *read.journal)) {
            restoreFiles(*read.journal, files);
            fs.remove(paths.journal());
        } else if (read.journal->kind == JournalKind::completeReplacement &&
                   fitsReplacement(fs, paths, files, *read.journal)) {
            return std::move(read.journal);
        } else {
            const std::string what =
                journalName + " eines unterbrochenen " +
                (read.journal->kind == JournalKind::rollBack ? "Speicherns" : "Neuschreibens") +
                " gehört zu einem anderen Stand des Archivs (wurde es inzwischen ersetzt?)";
            notes.push_back(asideNote(what, setAside(fs, paths.journal())));
            if (read.journal->kind == JournalKind::completeReplacement) {
                // Its finished files belong to that other state too: kept beside it.
                for (const auto& target : {paths.data, paths.directory}) {
                    const auto replacement = paths.replacement(target);
                    if (fs.exists(replacement)) {
                        notes.push_back(asideNote("Die Datei " + shownPath(replacement.filename()) +
                                                      " dieses Neuschreibens",
                                                  setAside(fs, replacement)));
                    }
                }
            }
        }
    }
    removeStaleReplacements(fs, paths);
    return std::nullopt;
}

void completeReplacement(FileSystem& fs, const ArchivePaths& paths, const Journal& journal) {
    for (const ReplacedFile& replaced : journal.replaced) {
        const auto& target = paths.pathOf(replaced.role);
        const auto replacement = paths.replacement(target);
        if (fs.exists(replacement)) {
            fs.rename(replacement, target);
        }
    }
    fs.remove(paths.journal());
}

bool anythingToRecover(FileSystem& fs, const ArchivePaths& paths) {
    return fs.exists(paths.journal()) || fs.exists(paths.replacement(paths.data)) ||
           fs.exists(paths.replacement(paths.directory));
}

} // namespace

ArchiveFiles openForChanges(FileSystem& fs, const ArchivePaths& paths, std::vector<std::string>& notes) {
    // A completed rebuild leaves nothing to recover, so the second round ends it.
    for (int round = 0; round < 3; ++round) {
        ArchiveFiles files = openArchiveFiles(fs, paths, OpenMode::readWrite);
        if (!anythingToRecover(fs, paths)) {
            return files;
        }
        const std::optional<Journal> replacement = recoverHeld(fs, paths, files, notes);
        if (!replacement) {
            return files;
        }
        // On Windows an open file cannot be replaced.
        files = {};
        completeReplacement(fs, paths, *replacement);
    }
    throw ArchiveError("Das Archiv lässt sich nicht in einen abgeschlossenen Zustand bringen: " +
                       shownPath(paths.data));
}

ArchiveFiles openForReading(FileSystem& fs, const ArchivePaths& paths, std::vector<std::string>& notes) {
    ArchiveFiles files = openArchiveFiles(fs, paths, OpenMode::read);
    if (!anythingToRecover(fs, paths)) {
        return files;
    }
    files = {};
    openForChanges(fs, paths, notes);
    return openArchiveFiles(fs, paths, OpenMode::read);
}

} // namespace velmora::imgarchive
