#include "installation/checking.h"

#include "installation/archive_script.h"
#include "installation/installation_record.h"
#include "installation/leftovers.h"
#include "installation/sha256.h"
#include "installation/work_log.h"
#include "installation/work_progress.h"
#include "platform/collect_files.h"
#include "platform/file_system.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace velmora::install {

namespace {

constexpr std::size_t skin1 = 2;
constexpr std::size_t skin2 = 3;
constexpr std::size_t loadScreens = 4;

const std::string archiveFiles = "files\\models\\gta3.img\\";
const std::string loadScreenFiles = "files\\models\\txd";

std::string parentOf(const std::string& relativePath) {
    const std::size_t separator = relativePath.find_last_of('\\');
    return separator == std::string::npos ? std::string{} : relativePath.substr(0, separator);
}

class Installation {
public:
    Installation(platform::FileSystem& fs, const InstallSelection& selection, CheckingResult& result,
                 InstallationRecord* installationRecord, WorkProgress* progress, WorkLog* log)
        : fs_(fs)
        , app_(selection.applicationFolder)
        , game_(selection.gameFolder)
        , result_(result)
        , record_(installationRecord)
        , progress_(progress)
        , log_(log) {}

    // Copies app + `from` over game + `to`, saving the game's own file first. A file that already is the
    // package's was left by an earlier installation: it is not the game's, and saving it would put a file
    // of the mod among the originals. The copy is hashed as it is made and entered in the record before
    // it takes the destination's place.
    void copy(const std::string& from, const std::string& to) {
        const std::string source = app_ + from;
        const std::string destination = game_.file(to);
        if (progress_ != nullptr) {
            if (progress_->stopping())
                return;
            progress_->working(to);
        }
        std::optional<std::string> backedUp; // the digest of a backup made now
        if (fs_.fileExists(destination) && !sameContent(source, destination)) {
            if (const std::optional<std::string> refused = backUp(to, backedUp)) {
                record(StepKind::copy, source, destination, platform::FileOutcome::failure(*refused));
                return;
            }
        }
        Sha256 digest;
        std::uint64_t size = 0;
        const platform::CopyWatch watch{
            .copied =
                [&](std::string_view piece) {
                    digest.add(piece);
                    size += piece.size();
                    countDone(piece.size());
                },
            .beforeReplacing =
                [&] {
                    const platform::FileOutcome entered = enter(to, {size, digest.finish()}, backedUp);
                    if (entered.ok)
                        return entered;
                    return platform::FileOutcome::failure(
                        "nicht kopiert, weil das Installationsprotokoll nicht geschrieben werden konnte (" +
                        entered.reason + ")");
                }};
        record(StepKind::copy, source, destination, fs_.copyFileWatched(source, destination, watch));
    }

    // Copies every file of the package folder `from` into the game folder `to`.
    void copyEach(const std::string& from, const std::string& to) {
        std::vector<std::string> files;
        platform::CollectFiles(fs_, app_ + from, "*.*", false, files);
        if (files.empty())
            record(StepKind::copy, app_ + from, game_.file(to),
                   platform::FileOutcome::failure("der Ordner ist leer"));
        for (const std::string& file : files) {
            const std::string name = file.substr(file.find_last_of('\\') + 1);
            copy(from + "\\" + name, to + "\\" + name);
        }
    }

    void import(const std::string& file) {
        if (auto unsafe = UnsafePathReason(file)) {
            record(StepKind::import, file, {}, platform::FileOutcome::failure(*unsafe));
            return;
        }
        result_.importLines.push_back(ImportLine(file));
        record(StepKind::import, file, {}, platform::FileOutcome::success());
    }

    void importFromPackage(std::initializer_list<const char*> files) {
        for (const char* file : files)
            import(app_ + archiveFiles + file);
    }

    void fail(StepKind kind, const std::string& source, const std::string& reason) {
        record(kind, source, {}, platform::FileOutcome::failure(reason));
    }

    void removeLeftovers() {
        for (const InstallFailure& failure : RemoveLeftovers(fs_, game_))
            record(StepKind::leftover, failure.what, {}, platform::FileOutcome::failure(failure.reason));
    }

    const std::string& applicationFolder() const { return app_; }

private:
    // Enters the copy to game + `relative` in the installation record, with the original that the backup
    // folder holds for it, if any: `backedUp` when this copy made the backup, else as the record knows it.
    platform::FileOutcome enter(const std::string& relative, const FileDigest& written,
                                const std::optional<std::string>& backedUp) {
        if (record_ == nullptr)
            return platform::FileOutcome::success();
        std::optional<std::string> original = backedUp;
        const std::string backup = game_.backup(relative);
        if (!original && fs_.fileExists(backup)) {
            original = recordedOriginal(relative);
            if (!original) {
                const std::optional<FileDigest> kept = DigestOfFile(fs_, backup);
                if (!kept)
                    return platform::FileOutcome::failure("die Sicherung " + backup +
                                                          " ließ sich nicht lesen");
                original = kept->sha256;
            }
        }
        return record_->fileCopied(relative, written, original);
    }

    // The original's digest as the record's first line of the path has it; reading the backup again
    // would give the same.
    std::optional<std::string> recordedOriginal(const std::string& relative) const {
        const RecordedFile* known = record_->contents().findFile(relative);
        return known == nullptr ? std::nullopt : known->originalSha256;
    }

    bool sameContent(const std::string& first, const std::string& second) {
        const std::optional<std::uint64_t> size = fs_.fileSize(first);
        if (!size || size != fs_.fileSize(second))
            return false;
        const std::optional<FileDigest> firstDigest = DigestOfFile(fs_, first);
        return firstDigest && firstDigest == DigestOfFile(fs_, second);
    }

    void countDone(std::uint64_t bytes) {
        if (progress_ != nullptr)
            progress_->done(bytes);
    }

    // Saves game + `relative` under the backup folder unless a backup of it is there already: the first
    // one holds the game's original, which a later installation must not overwrite with the mod's file.
    // A file under a backup's name is always whole: the copy is renamed onto it only once complete.
    // Gives why the file must not be replaced, where the backup cannot be made or trusted.
    std::optional<std::string> backUp(const std::string& relative, std::optional<std::string>& madeDigest) {
        const std::string backupRoot = game_.backupRoot();
        const std::string backup = game_.backup(relative);
        if (fs_.fileExists(backup)) {
            // A backup the record does not name is the original of a file an earlier undo left to the
            // player, who changed it: taking it for this file's original would lose the player's file.
            if (record_ == nullptr || record_->contents().hasFile(relative))
                return std::nullopt;
            return "nicht ersetzt, weil in " + backup +
                   " noch das Original einer Datei liegt, die eine frühere Deinstallation dir gelassen hat; "
                   "verschiebe es an einen anderen Ort";
        }
        platform::FileOutcome made = createFolders(backupRoot, parentOf(relative));
        Sha256 digest;
        if (made.ok) {
            made = fs_.copyFileWatched(game_.file(relative), backup,
                                       {.copied =
                                            [&](std::string_view piece) {
                                                digest.add(piece);
                                                countDone(piece.size());
                                            },
                                        .beforeReplacing = {}});
        }
        record(StepKind::backup, game_.file(relative), backup, made);
        if (!made.ok)
            return "nicht ersetzt, weil die vorhandene Datei nicht gesichert werden konnte";
        madeDigest = digest.finish();
        return std::nullopt;
    }

    platform::FileOutcome createFolders(std::string folder, const std::string& relative) {
        platform::FileOutcome made = fs_.createFolder(folder.substr(0, folder.size() - 1));
        for (std::size_t start = 0; made.ok && start < relative.size();) {
            const std::size_t end = std::min(relative.find('\\', start), relative.size());
            folder += relative.substr(start, end - start) + "\\";
            made = fs_.createFolder(folder.substr(0, folder.size() - 1));
            start = end + 1;
        }
        return made;
    }

    void record(StepKind kind, const std::string& source, const std::string& destination,
                const platform::FileOutcome& outcome) {
        result_.report.steps.push_back({.kind = kind,
                                        .source = source,
                                        .destination = destination,
                                        .ok = outcome.ok,
                                        .reason = outcome.reason});
        if (log_ != nullptr)
            LogStep(*log_, result_.report.steps.back());
    }

    platform::FileSystem& fs_;
    const std::string& app_;
    const GameFolder game_;
    CheckingResult& result_;
    InstallationRecord* record_;
    WorkProgress* progress_;
    WorkLog* log_;
};

void installMap(Installation& installation, const InstallSelection& selection) {
    installation.copy("files\\data\\maps\\moonmod.ipl", "data\\maps\\moonmod.ipl");
    installation.copy("files\\data\\gta.dat", "data\\gta.dat");
    installation.copy("files\\data\\maps\\country\\countN2.ipl", "data\\maps\\country\\countN2.ipl");
    installation.copy("files\\data\\maps\\country\\countryN.ipl", "data\\maps\\country\\countryN.ipl");
    installation.copy("files\\stream.ini", "stream.ini");
    if (selection.mapFiles.empty()) {
        installation.fail(StepKind::import, installation.applicationFolder() + archiveFiles + "maps",
                          "der Ordner enthält keine Kartendateien");
    }
    for (const std::string& file : selection.mapFiles)
        installation.import(file);
}

void installLoadScreens(Installation& installation, platform::FileSystem& fs) {
    // The game keeps its load screens in the folder models\txd; a package may bring one file or a folder.
    if (fs.folderExists(installation.applicationFolder() + loadScreenFiles))
        installation.copyEach(loadScreenFiles, "models\\txd");
    else
        installation.copy(loadScreenFiles, "models\\txd");
}

} // namespace

CheckingResult Checking(platform::FileSystem& fs, const InstallSelection& selection,
                        InstallationRecord* record, WorkProgress* progress, WorkLog* log) {
    CheckingResult result;
    result.textures = selection.textures;
    Installation installation(fs, selection, result, record, progress, log);
    installation.removeLeftovers();
    if (selection.map)
        installMap(installation, selection);
    if (selection.models[0])
        installation.importFromPackage({"shuttle\\androm.dff"});
    if (selection.models[1])
        installation.importFromPackage({"sca\\at400.dff", "sca\\at400.txd"});
    if (selection.models[2])
        installation.importFromPackage({"LRV\\bandito.dff", "LRV\\bandito.txd"});
    if (selection.models[3])
        installation.importFromPackage({"Raumsonde\\cargobob.dff", "Raumsonde\\cargobob.txd"});
    if (result.textures[0])
        installation.importFromPackage({"strassentexturen\\des_n.txd", "strassentexturen\\des_ne.txd"});
    if (result.textures[1]) {
        installation.importFromPackage({"radar\\radar05.txd", "radar\\radar06.txd", "radar\\radar17.txd",
                                        "radar\\radar18.txd", "radar\\radar29.txd"});
    }
    // Both skins can be checked through "select all"; skin 1 wins and skin 2's mark goes.
    if (result.textures[skin1]) {
        result.textures[skin2] = false;
        installation.importFromPackage({"shuttle\\androm.txd"});
    }
    if (result.textures[skin2]) {
        result.textures[skin1] = false;
        installation.importFromPackage({"shuttle\\skin2\\androm.txd"});
    }
    if (result.textures[loadScreens])
        installLoadScreens(installation, fs);
    for (std::size_t index = 0; index < cleoScriptNames.size(); ++index) {
        if (selection.scripts[index]) {
            const std::string name = cleoScriptNames[index];
            installation.copy("files\\cleo\\" + name, "cleo\\" + name);
        }
    }
    installation.copy("files\\cleo\\gxthook.cleo", "cleo\\gxthook.cleo");
    return result;
}

} // namespace velmora::install
