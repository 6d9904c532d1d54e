#include "imgarchive/recovery.h"

#include "imgarchive/archive_error.h"
#include "imgarchive/text_encoding.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <thread>

namespace velmora::imgarchive {
namespace {

// No journal of this tool comes near this size; a bigger file is not read into memory to find out.
constexpr std::uint64_t largestJournal = std::uint64_t{256} << 20;

const std::filesystem::path foreignSuffix = ".fremd";
const std::filesystem::path damagedSuffix = u8".beschädigt";

std::string nameOf(const std::filesystem::path& path) {
    return shownPath(path.filename());
}

// The name setAside gives the `number`th file set aside with `suffix`.
std::filesystem::path asideName(const std::filesystem::path& path, const std::filesystem::path& suffix,
                                int number) {
    std::filesystem::path aside = path;
    aside += suffix;
    if (number > 1) {
        aside += std::to_string(number);
    }
    return aside;
}

// Renames `path` beside itself with `suffix` (then suffix2 …), never over another file.
std::filesystem::path setAside(FileSystem& fs, const std::filesystem::path& path,
                               const std::filesystem::path& suffix) {
    for (int number = 1;; ++number) {
        const auto aside = asideName(path, suffix, number);
        if (!fs.exists(aside)) {
            fs.rename(path, aside);
            return aside;
        }
    }
}

std::string asideNote(const std::string& what, const std::filesystem::path& aside) {
    return what + "; nicht angewendet, sondern beiseitegelegt als " + nameOf(aside);
}

std::array<std::filesystem::path, 2> replacementsOf(const ArchivePaths& paths) {
    return {paths.replacement(paths.data), paths.replacement(paths.directory)};
}

// The journal beside the archive, held open for writing while recovery decides about it.
struct FoundJournal {
    HeldJournal held;
    JournalReading reading;
};

// Nothing when the journal turned out to be the archive itself under another name, which is set aside.
std::optional<FoundJournal> openFoundJournal(FileSystem& fs, const ArchivePaths& paths,
                                             std::vector<std::string>& notes) {
    const std::string journalName = nameOf(paths.journal());
    // Opening it would collide with this process's own hold on the archive.
    if (fs.sameFile(paths.journal(), paths.data) || fs.sameFile(paths.journal(), paths.directory)) {
        notes.push_back(
            asideNote(journalName + " ist kein Journal, sondern ein Verweis auf das Archiv selbst",
                      setAside(fs, paths.journal(), foreignSuffix)));
        return std::nullopt;
    }
    std::unique_ptr<File> file;
    try {
        file = fs.open(paths.journal(), OpenMode::readWrite);
    } catch (const FileError& error) {
        if (error.kind() != FileErrorKind::inUse) {
            throw;
        }
        // Only a run of this tool holds a journal: one whose save or rebuild is under way.
        throw ArchiveError("Das Archiv wird gerade von einem anderen Lauf von SparkCS gespeichert oder neu "
                           "geschrieben (sein Journal " +
                           journalName +
                           " ist in Benutzung); warte, bis er fertig ist, und versuche es dann "
                           "noch einmal: " +
                           shownPath(paths.data));
    }
    const std::uint64_t size = file->size();
    if (size > largestJournal) {
        return FoundJournal{HeldJournal(std::move(file), {}), {}};
    }
    Bytes bytes(static_cast<std::size_t>(size));
    file->read(0, bytes);
    JournalReading reading = readJournalBytes(bytes);
    return FoundJournal{HeldJournal(std::move(file), std::move(bytes)), std::move(reading)};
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

// A replacement file with no journal of its rebuild beside it is none of this tool's unfinished files: a
// player's, say. It is kept, under another name.
void setAsideStrayReplacements(FileSystem& fs, const ArchivePaths& paths, std::vector<std::string>& notes) {
    for (const auto& replacement : replacementsOf(paths)) {
        if (fs.exists(replacement)) {
            notes.push_back(asideNote(nameOf(replacement) +
                                          " liegt ohne Journal eines Neuschreibens neben dem "
                                          "Archiv, ist also keine unfertige Datei dieses "
                                          "Werkzeugs",
                                      setAside(fs, replacement, foreignSuffix)));
        }
    }
}

// The finished files of a rebuild whose journal is not applied are kept beside it.
std::string setAsideReplacementsOf(FileSystem& fs, const ArchivePaths& paths, std::size_t& kept) {
    std::string text;
    for (const auto& replacement : replacementsOf(paths)) {
        if (fs.exists(replacement)) {
            text += "; die Datei " + nameOf(replacement) + " dieses Neuschreibens ist beiseitegelegt als " +
                    nameOf(setAside(fs, replacement, foreignSuffix));
            ++kept;
        }
    }
    return text;
}

// A journal that fails its check may be one a save or a rebuild had already acted upon, so neither it nor
// the archive is touched: the player decides, told what the state allows.
JournalDamaged damagedJournal(FileSystem& fs, const ArchivePaths& paths, const ArchiveFiles& files,
                              const JournalReading& reading, const std::string& why) {
    // Whose journal it is, as far as its first stage or the header of the damaged one tells.
    const std::optional<JournalKind> kind =
        reading.stages.empty() ? reading.damagedKind : std::optional(reading.stages.front().kind);
    const bool save = kind == JournalKind::rollBack;
    const bool rebuild = kind && !save;
    const std::filesystem::path aside = setAside(fs, paths.journal(), damagedSuffix);
    std::string text = asideNote(nameOf(paths.journal()) +
                                     (save      ? " eines unterbrochenen Speicherns"
                                      : rebuild ? " eines unterbrochenen Neuschreibens"
                                                : "") +
                                     " ist beschädigt (" + why + ")",
                                 aside);
    std::size_t waiting = 0;
    text += setAsideReplacementsOf(fs, paths, waiting);
    const std::string archive = nameOf(paths.data);
    // A rebuild renames its files over the originals only after its journal is whole, each at once: the
    // archive is the old or the new one, unless a version 1 archive got only one of its two files.
    const bool mixed = files.version == ArchiveVersion::v1 && waiting == 1;
    if (rebuild && !mixed) {
        text += ". " + archive +
                " ist ganz (das alte oder schon das neu geschriebene Archiv) und bleibt unverändert, bis "
                "du " +
                nameOf(aside) + " löschst: lösche es und führe SparkCS -rebuild noch einmal aus";
    } else {
        text +=
            ". " + archive + (mixed ? " und " + nameOf(paths.directory) + " bleiben" : " bleibt") +
            " unverändert, bis du " + nameOf(aside) + " löschst, " + (mixed ? "können" : "kann") +
            " aber halb geschrieben sein (ein Eintrag kann fehlen, auch wenn -check sonst nichts findet): "
            "spiele eine Sicherung zurück und lösche dann " +
            nameOf(aside) + "; SparkCS -rebuild holt keinen verlorenen Eintrag zurück";
    }
    return JournalDamaged(text);
}

void removeOwnReplacements(FileSystem& fs, const ArchivePaths& paths, const Journal& started) {
    for (const StartedFile& file : started.replacing) {
        const auto replacement = paths.replacement(paths.pathOf(file.role));
        if (fs.exists(replacement)) {
            fs.remove(replacement);
        }
    }
}

bool anyReplacement(FileSystem& fs, const ArchivePaths& paths) {
    return std::ranges::any_of(replacementsOf(paths), [&](const auto& path) { return fs.exists(path); });
}

// Whether a journal whose last stage is cut short may be taken as never acted upon: only while the files
// are provably as its writer found them. The same cut is also what a whole journal becomes when the end
// of its file is lost later, after its save or rebuild had already changed the archive.
bool neverActedOn(FileSystem& fs, const ArchivePaths& paths, ArchiveFiles& files,
                  const JournalReading& reading) {
    if (!reading.stages.empty()) {
        // A rebuild's start, whole, and its replacement stage not: nothing may have been renamed yet.
        return rebuildFindsOriginals(reading.stages.front(), files);
    }
    if (reading.damagedKind == JournalKind::rollBack) {
        return cutSaveFindsFilesUntouched(reading.cutBody, files);
    }
    // A rebuild writes its replacement files only once its first stage is whole.
    return !anyReplacement(fs, paths);
}

// Recovers with the archive's files open for writing; returns them, or the files that replaced them.
ArchiveFiles recoverHeld(FileSystem& fs, const ArchivePaths& paths, ArchiveFiles files,
                         std::vector<std::string>& notes) {
    std::optional<FoundJournal> found;
    if (fs.exists(paths.journal())) {
        found = openFoundJournal(fs, paths, notes);
    }
    if (found) {
        const JournalReading& reading = found->reading;
        const std::string journalName = nameOf(paths.journal());
        const Journal* first = reading.stages.empty() ? nullptr : &reading.stages.front();
        if (reading.state == JournalState::foreign) {
            found->held.close();
            notes.push_back(asideNote(journalName + " ist kein Journal dieses Werkzeugs",
                                      setAside(fs, paths.journal(), foreignSuffix)));
        } else if (reading.state == JournalState::damaged) {
            found->held.close();
            throw damagedJournal(fs, paths, files, reading, "es besteht seine Prüfung nicht");
        } else if ((first == nullptr ||
                    (first->kind == JournalKind::rebuildStarted && reading.stages.size() == 1)) &&
                   !neverActedOn(fs, paths, files, reading)) {
            found->held.close();
            throw damagedJournal(fs, paths, files, reading,
                                 "es ist abgeschnitten, aber das Archiv ist nicht mehr, wie es es vorfand");
        } else if (first == nullptr) {
            // Cut short before it was whole: nothing was done on its strength.
            removeOwnJournal(fs, paths, std::move(found->held));
        } else if (first->kind == JournalKind::rebuildStarted && reading.stages.size() == 1) {
            // A rebuild that never got as far as replacing anything: its unfinished files go.
            removeOwnReplacements(fs, paths, *first);
            removeOwnJournal(fs, paths, std::move(found->held));
        } else if (first->kind == JournalKind::rollBack && fitsRollBack(files, *first)) {
            restoreFiles(*first, files);
            removeOwnJournal(fs, paths, std::move(found->held));
        } else if (first->kind == JournalKind::rebuildStarted &&
                   fitsReplacement(fs, paths, files, reading.stages.back())) {
            const Journal replacement = reading.stages.back();
            return completeReplacement(fs, paths, std::move(files), std::move(found->held), replacement);
        } else {
            found->held.close();
            const bool save = first->kind == JournalKind::rollBack;
            std::string text =
                asideNote(journalName + " eines unterbrochenen " + (save ? "Speicherns" : "Neuschreibens") +
                              " gehört zu einem anderen Stand des Archivs (wurde es inzwischen "
                              "ersetzt?)",
                          setAside(fs, paths.journal(), foreignSuffix));
            if (!save) {
                std::size_t kept = 0;
                text += setAsideReplacementsOf(fs, paths, kept);
            }
            notes.push_back(text);
        }
    }
    setAsideStrayReplacements(fs, paths, notes);
    return files;
}

// Names of damaged journals looked for; a player who keeps more than this many beside one archive has
// been told often enough.
constexpr int damagedAsideNamesLookedFor = 9;

// A journal set aside as damaged that still lies beside the archive, if any.
std::optional<std::filesystem::path> damagedJournalAside(FileSystem& fs, const ArchivePaths& paths) {
    for (int number = 1; number <= damagedAsideNamesLookedFor; ++number) {
        const auto aside = asideName(paths.journal(), damagedSuffix, number);
        if (fs.exists(aside)) {
            return aside;
        }
    }
    return std::nullopt;
}

bool anythingToRecover(FileSystem& fs, const ArchivePaths& paths) {
    return fs.exists(paths.journal()) || fs.exists(paths.replacement(paths.data)) ||
           fs.exists(paths.replacement(paths.directory));
}

// Another run that opened the archive in the moment between the renames and this open lets go at once,
// since the journal this process holds refuses it; so such a refusal is tried again for a moment.
constexpr int reopenAttempts = 40;
constexpr auto reopenPause = std::chrono::milliseconds(25);

ArchiveFiles reopenReplaced(FileSystem& fs, const ArchivePaths& paths) {
    for (int attempt = 1;; ++attempt) {
        try {
            return openArchiveFiles(fs, paths, OpenMode::readWrite);
        } catch (const FileError& error) {
            const bool inUse =
                error.kind() == FileErrorKind::inUse || error.kind() == FileErrorKind::inUseByWriter;
            if (!inUse) {
                throw;
            }
            if (attempt == reopenAttempts) {
                throw ArchiveError(
                    nameOf(paths.data) +
                    " ist neu geschrieben und ersetzt; nur sein Journal bleibt liegen, bis ein "
                    "späterer Lauf von SparkCS es entfernt, weil " +
                    error.what());
            }
        }
        std::this_thread::sleep_for(reopenPause);
    }
}

ArchiveFiles recoverAndOpen(FileSystem& fs, const ArchivePaths& paths, std::vector<std::string>& notes) {
    ArchiveFiles files = openArchiveFiles(fs, paths, OpenMode::readWrite);
    if (!anythingToRecover(fs, paths)) {
        return files;
    }
    return recoverHeld(fs, paths, std::move(files), notes);
}

} // namespace

ArchiveFiles completeReplacement(FileSystem& fs, const ArchivePaths& paths, ArchiveFiles held,
                                 HeldJournal journal, const Journal& replacement) {
    // Windows replaces no open file, so the archive's files are closed for the renames; the journal, open
    // for writing throughout, keeps every other run of the tool from deciding anything meanwhile, and the
    // archive is held again before the journal goes.
    held = {};
    for (const ReplacedFile& replaced : replacement.replaced) {
        const auto& target = paths.pathOf(replaced.role);
        const auto waiting = paths.replacement(target);
        if (fs.exists(waiting)) {
            fs.rename(waiting, target);
        }
    }
    ArchiveFiles replaced = reopenReplaced(fs, paths);
    removeOwnJournal(fs, paths, std::move(journal));
    return replaced;
}

std::optional<std::string> writesRefusedBecause(FileSystem& fs, const ArchivePaths& paths) {
    const auto aside = damagedJournalAside(fs, paths);
    if (!aside) {
        return std::nullopt;
    }
    return nameOf(paths.data) + " wird nicht verändert, solange " + nameOf(*aside) +
           " daneben liegt: das Journal eines unterbrochenen Laufs war beschädigt, das Archiv kann halb "
           "geschrieben sein. Spiele eine Sicherung zurück (nach einem unterbrochenen Neuschreiben ist es "
           "ganz) und lösche dann " +
           nameOf(*aside);
}

ArchiveFiles openForChanges(FileSystem& fs, const ArchivePaths& paths, std::vector<std::string>& notes) {
    if (const auto refusal = writesRefusedBecause(fs, paths)) {
        throw JournalDamaged(*refusal);
    }
    return recoverAndOpen(fs, paths, notes);
}

ArchiveFiles openForReading(FileSystem& fs, const ArchivePaths& paths, std::vector<std::string>& notes) {
    ArchiveFiles files = openArchiveFiles(fs, paths, OpenMode::read);
    if (!anythingToRecover(fs, paths)) {
        return files;
    }
    files = {};
    recoverAndOpen(fs, paths, notes);
    return openArchiveFiles(fs, paths, OpenMode::read);
}

} // namespace velmora::imgarchive
