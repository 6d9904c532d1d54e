/*
 * Estimates the disk space an installation needs by running the planning code, Checking, over a
 * file system that answers reads from the real one and only counts writes. NeededSpace then adds
 * what the returned import lines will cost in the archive and in first-time backups, plus a
 * margin. SpaceRefusal compares the total with the drive's free space and itemises it for the
 * player.
 */
#include "installation/space_check.h"

#include "installation/archive_script.h"
#include "installation/kept_entries.h"
#include "platform/file_system.h"

namespace velmora::install {

namespace {

constexpr std::uint64_t directoryRecord = 32;

// Reads pass through; every change succeeds without happening and only its bytes are counted.
class CountingFileSystem final : public platform::FileSystem {
public:
    // Holds references to `real` and `need`, so both must outlive this object; the counts appear
    // in `need` while the planning runs.
    CountingFileSystem(platform::FileSystem& real, std::string backupRoot, SpaceNeed& need)
        : real_(real)
        , backupRoot_(std::move(backupRoot))
        , need_(need) {}

    std::vector<platform::FoundEntry> list(std::string_view pattern) override { return real_.list(pattern); }
    // Tells the watch nothing: no byte is copied.
    platform::FileOutcome copyFileWatched(std::string_view from, std::string_view to,
                                          const platform::CopyWatch&) override {
        // A source whose size cannot be read counts as 0 bytes, and the copy still reports
        // success.
        const std::uint64_t bytes = real_.fileSize(from).value_or(0);
        // The target path alone decides the category: anything beginning with the backup root is a
        // backup, the rest are copies.
        const bool backup = to.starts_with(backupRoot_);
        (backup ? need_.backups : need_.copies) += bytes;
        // Asks the real disk, so only files that are there before the installation are listed as
        // replaced.
        if (!backup && real_.fileExists(to))
            need_.replacedFiles.emplace_back(to);
        return platform::FileOutcome::success();
    }
    bool fileExists(std::string_view path) override { return real_.fileExists(path); }
    bool folderExists(std::string_view path) override { return real_.folderExists(path); }
    platform::FileOutcome createFolder(std::string_view) override { return platform::FileOutcome::success(); }
    platform::FileOutcome writeFile(std::string_view, std::string_view bytes) override {
        need_.copies += bytes.size();
        return platform::FileOutcome::success();
    }
    platform::FileOutcome writeInPlace(std::string_view, std::uint64_t offset,
                                       std::string_view bytes) override {
        // Counts up to the end of the write, not just the bytes written: 20 bytes at offset 100
        // add 120.
        need_.copies += offset + bytes.size();
        return platform::FileOutcome::success();
    }
    std::optional<std::string> readFile(std::string_view path) override { return real_.readFile(path); }
    bool readPieces(std::string_view path, const std::function<void(std::string_view)>& consume) override {
        return real_.readPieces(path, consume);
    }
    platform::FileOutcome removeFile(std::string_view) override { return platform::FileOutcome::success(); }
    platform::FileOutcome removeFolder(std::string_view) override { return platform::FileOutcome::success(); }
    platform::FileOutcome checkWritable(std::string_view path) override { return real_.checkWritable(path); }
    std::optional<std::uint64_t> fileSize(std::string_view path) override { return real_.fileSize(path); }
    std::optional<std::uint64_t> freeSpace(std::string_view folder) override {
        return real_.freeSpace(folder);
    }

private:
    platform::FileSystem& real_;
    std::string backupRoot_;
    SpaceNeed& need_;
};

// Bytes as Windows shows them, in MB of 1024 × 1024 bytes with one decimal, rounded up.
std::string megabytes(std::uint64_t bytes) {
    constexpr std::uint64_t tenth = (1u << 20) / 10;
    // Rounds up to whole tenths: 150000 bytes give 2 and are shown as "0,2 MB", and a single byte
    // already shows as "0,1 MB".
    const std::uint64_t tenths = (bytes + tenth - 1) / tenth;
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " MB";
}

} // namespace

SpaceNeed NeededSpace(platform::FileSystem& fs, const InstallSelection& selection) {
    SpaceNeed need;
    CountingFileSystem counting(fs, selection.gameFolder.backupRoot(), need);
    // Run for its side effect on `need` as well as for the import lines; `need` has its copy and
    // backup counts only after this call.
    const CheckingResult planned = Checking(counting, selection);
    for (const std::string& line : planned.importLines) {
        // An import file whose size cannot be read adds nothing here.
        const std::uint64_t bytes = inSectors(fs.fileSize(QuotedPath(line)).value_or(0));
        need.archiveGrowth += bytes;
        // The archive's originals are exported first; a replaced entry is taken to be as large as the file
        // that replaces it.
        if (!fs.fileExists(selection.gameFolder.keptEntry(EntryNameOf(line))))
            need.backups += bytes;
    }
    // Records are rounded to sectors together, not one by one: 64 imports take 2048 bytes, 65 take
    // 4096.
    need.archiveGrowth += inSectors(planned.importLines.size() * directoryRecord);
    // The fixed reserve plus a tenth of the estimate. It must be computed last, when the other
    // three sums are final: 100 MB of need gives a margin of 26 MB.
    need.margin = spaceMarginBytes + (need.copies + need.backups + need.archiveGrowth) / 10;
    return need;
}

std::optional<std::string> SpaceRefusal(platform::FileSystem& fs, const InstallSelection& selection,
                                        const SpaceNeed& need) {
    const std::optional<std::uint64_t> free = fs.freeSpace(selection.gameFolder.path());
    if (!free)
        return std::nullopt;
    // Exactly enough space is accepted, as the margin is already part of the total.
    if (*free >= need.total())
        return std::nullopt;
    return "Auf dem Laufwerk des Spielordners " + selection.gameFolder.path() +
           " ist nicht genug Platz frei: Die "
           "Installation braucht etwa " +
           megabytes(need.total()) + " (Kopien " + megabytes(need.copies) + ", Sicherungen " +
           megabytes(need.backups) + ", Zuwachs von gta3.img " + megabytes(need.archiveGrowth) +
           ", Reserve " + megabytes(need.margin) + "), frei sind nur " + megabytes(*free) +
           ". Schaffe dort Platz und klicke dann noch einmal auf \"Installieren!\". Es "
           "wurde nichts verändert.";
}

} // namespace velmora::install
