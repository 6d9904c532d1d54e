// The installation's and the undo's file work at real scale, natively through the engine, against the
// floor of copying and flushing the same bytes, with the process's peak memory.
//
//   install_scale_bench [--folder <dir>] [--rounds <n>] [--keep]
//
// Builds once, in the folder (not tmpfs): a game folder with the files the mod replaces (gta.dat 5 MB,
// the map's data, stream.ini, three load screens) and a data package of 300 MB in 2,000 files: gta.dat of
// 200 MB, two map files of 40 MB, 1,988 load screens of about 10 KB, the nine CLEO files. Then, in turns,
// rounds of
//   installation: BeginInstallation (the checks with the dry run, the record, the folders) and
//                 RunInstallation (backups, copies, hashes, record lines, script.txt), as the worker does;
//   floor:        the same copies and backups to fresh files through a buffer of 1 MB, each flushed;
//   undo:         UndoCopiedFiles and FinishUndo, which put the game folder back;
//   floor:        the backups copied back and flushed, the added files removed.
// The archive tool's part (imports, the undo's script, the compaction) is not in this benchmark: see
// imgarchive/README.md.

#include "bench/bench_common.h"
#include "bench/posix_file_system.h"
#include "installation/archive_step.h"
#include "installation/installation_run.h"
#include "installation/undo.h"
#include "installation/work_log.h"
#include "installation/work_progress.h"
#include "platform/fake/fake_shell.h"
#include "platform/fake/fake_text_encoding.h"

#include <sys/resource.h>
#include <sys/vfs.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora {
namespace {

// The benchmark times the file work, not its log.
class UnreadLog final : public velmora::install::WorkLog {
public:
    void write(std::string_view) noexcept override {}
};

namespace fs = std::filesystem;

struct Options {
    fs::path folder = "/var/tmp/velmora-install-scale-bench";
    std::size_t rounds = 3;
    bool keep = false;
};

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// `size` bytes of a cheap sequence, written through a small buffer so that the set-up does not raise
// the peak memory it is measured against.
void makeFile(const fs::path& path, std::uint64_t size, std::uint64_t seed) {
    fs::create_directories(path.parent_path());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        throw std::runtime_error("cannot write " + path.string());
    std::vector<std::uint64_t> block(8192);
    for (std::uint64_t done = 0; done < size;) {
        for (std::uint64_t& word : block)
            word = seed = seed * 6364136223846793005u + 1442695040888963407u;
        const std::size_t bytes = static_cast<std::size_t>(std::min<std::uint64_t>(size - done, 65536));
        if (std::fwrite(block.data(), 1, bytes, file) != bytes)
            throw std::runtime_error("cannot write " + path.string());
        done += bytes;
    }
    std::fclose(file);
}

struct Layout {
    fs::path app;
    fs::path game;
    std::vector<std::string> copies;  // relative to files\ and to the game folder alike
    std::vector<std::string> backups; // relative to the game folder: the game's files they replace
    std::uint64_t bytes = 0;          // of the package's files
};

Layout build(const fs::path& root) {
    Layout layout{root / "Velmora", root / "Game", {}, {}, 0};
    fs::remove_all(root);
    const fs::path files = layout.app / "files";
    std::uint64_t seed = 30;
    const auto add = [&](const std::string& relative, std::uint64_t size) {
        makeFile(files / relative, size, ++seed);
        layout.copies.push_back(relative);
        layout.bytes += size;
    };
    add("data/gta.dat", 200u << 20);
    add("data/maps/moonmod.ipl", 40u << 20);
    add("data/maps/country/countN2.ipl", 40u << 20);
    add("data/maps/country/countryN.ipl", 300u << 10);
    add("stream.ini", 2u << 10);
    for (int i = 0; i < 1988; ++i)
        add("models/txd/load" + std::to_string(i) + ".txd", 9000 + (i * 37) % 3000);
    for (const char* name : {"teleport.cs", "wetter.cs", "Navi.cs", "rauch.cs", "navi_shuttle.cs", "save.cs",
                             "vending.cs", "break.cs", "gxthook.cleo"})
        add(std::string("cleo/") + name, 20u << 10);
    fs::create_directories(files / "models/gta3.img/maps");
    makeFile(layout.game / "gta_sa.exe", 14u << 20, 1);
    makeFile(layout.game / "models/gta3.img", 8u << 20, 2);
    for (const auto& [relative, size] :
         std::vector<std::pair<std::string, std::uint64_t>>{{"data/gta.dat", 5u << 20},
                                                            {"data/maps/country/countN2.ipl", 1u << 20},
                                                            {"data/maps/country/countryN.ipl", 300u << 10},
                                                            {"stream.ini", 2u << 10},
                                                            {"models/txd/load0.txd", 10u << 10},
                                                            {"models/txd/load1.txd", 10u << 10},
                                                            {"models/txd/load2.txd", 10u << 10}}) {
        makeFile(layout.game / relative, size, ++seed);
        layout.backups.push_back(relative);
    }
    return layout;
}

std::string windowsStyle(const fs::path& folder) {
    std::string text = folder.string() + "/";
    std::ranges::replace(text, '/', '\\');
    return text;
}

// Copies through a buffer of 1 MB to a fresh file and flushes it.
void floorCopy(bench::PosixFileSystem& posix, const fs::path& from, const fs::path& to) {
    fs::create_directories(to.parent_path());
    const std::string target = to.string();
    std::FILE* out = std::fopen(target.c_str(), "wb");
    if (out == nullptr)
        throw std::runtime_error("cannot write " + target);
    posix.readPieces(from.string(), [&](std::string_view piece) {
        if (!bench::PosixFileSystem::writeAll(fileno(out), piece.data(), piece.size()))
            throw std::runtime_error("cannot write " + target);
    });
    if (fsync(fileno(out)) != 0)
        throw std::runtime_error("cannot flush " + target);
    std::fclose(out);
}

void syncAll() {
    sync();
}

int run(const Options& options) {
    struct statfs info {};
    fs::create_directories(options.folder);
    if (statfs(options.folder.c_str(), &info) == 0 && info.f_type == 0x01021994)
        throw std::runtime_error(options.folder.string() + " is in memory (tmpfs); give --folder on a disk");
    const Layout layout = build(options.folder / "set");
    const fs::path floorFolder = options.folder / "floor";
    bench::PosixFileSystem posix;
    platform::FakeTextEncoding encoding;
    platform::FakeShell shell;
    install::InstallSelection selection;
    selection.map = true;
    selection.textures[4] = true; // the load screens
    selection.scripts.fill(true);
    selection.applicationFolder = windowsStyle(layout.app);
    selection.gameFolder = install::GameFolder(windowsStyle(layout.game));
    syncAll();
    const long menuKilobytes = peakKilobytes();

    std::vector<double> install, installFloor, undo, undoFloor;
    for (std::size_t round = 0; round <= options.rounds; ++round) {
        install::WorkProgress progress;
        bool installed = false;
        const double installing = bench::secondsOf([&] {
            std::optional<install::InstallationRecord> record;
            const install::Preflight begun = install::BeginInstallation(posix, selection, record);
            if (!begun.ok)
                throw std::runtime_error("refused: " + begun.message);
            UnreadLog unread;
            install::ArchiveStep step(posix, encoding, shell, selection.applicationFolder, unread);
            const install::InstallationRun ran = install::RunInstallation(
                posix, selection, *record, step, progress, begun.bytesToWrite, unread);
            installed = std::ranges::all_of(ran.result.report.steps, [](const install::InstallStep& s) {
                return s.ok || s.kind == install::StepKind::import;
            });
        });
        if (!installed)
            throw std::runtime_error("a copy of the installation failed");
        syncAll();
        fs::remove_all(floorFolder);
        const double floorInstalling = bench::secondsOf([&] {
            for (const std::string& file : layout.backups)
                floorCopy(posix, layout.game / file, floorFolder / "backup" / file);
            for (const std::string& file : layout.copies)
                floorCopy(posix, layout.app / "files" / file, floorFolder / "copy" / file);
        });
        syncAll();
        install::UndoEnd ended;
        const double undoing = bench::secondsOf([&] {
            const install::UndoFiles files = install::UndoCopiedFiles(posix, selection.gameFolder);
            ended = install::FinishUndo(posix, selection.gameFolder, files, {});
        });
        if (!ended.complete)
            throw std::runtime_error("the undo was not complete: " + ended.message);
        syncAll();
        const double floorUndoing = bench::secondsOf([&] {
            for (const std::string& file : layout.backups)
                floorCopy(posix, floorFolder / "backup" / file, floorFolder / "restored" / file);
            for (const std::string& file : layout.copies)
                fs::remove(floorFolder / "copy" / file);
        });
        syncAll();
        if (round == 0)
            continue; // warm-up: the package and the game folder are in the page cache from here on
        install.push_back(installing);
        installFloor.push_back(floorInstalling);
        undo.push_back(undoing);
        undoFloor.push_back(floorUndoing);
        std::printf("round %zu: installation %.0f ms (floor %.0f), undo %.0f ms (floor %.0f)\n", round,
                    installing * 1e3, floorInstalling * 1e3, undoing * 1e3, floorUndoing * 1e3);
    }
    std::printf("package: %zu files, %.1f MB; %zu game files backed up\n", layout.copies.size(),
                static_cast<double>(layout.bytes) / (1 << 20), layout.backups.size());
    std::printf("installation %.0f ms, floor %.0f ms: %.2f x\n", bench::median(install) * 1e3,
                bench::median(installFloor) * 1e3, bench::median(install) / bench::median(installFloor));
    std::printf("undo         %.0f ms, floor %.0f ms: %.2f x\n", bench::median(undo) * 1e3,
                bench::median(undoFloor) * 1e3, bench::median(undo) / bench::median(undoFloor));
    std::printf("peak memory: %.1f MB over the %.1f MB before the first installation\n",
                static_cast<double>(peakKilobytes() - menuKilobytes) / 1024,
                static_cast<double>(menuKilobytes) / 1024);
    if (!options.keep)
        fs::remove_all(options.folder);
    return 0;
}

} // namespace
} // namespace velmora

int main(int argc, char** argv) {
    velmora::Options options;
    return velmora::bench::runBenchmark("install_scale_bench", argc, argv,
                                        {velmora::bench::folderOption(options.folder),
                                         velmora::bench::countOption("--rounds", options.rounds, 1),
                                         velmora::bench::keepOption(options.keep)},
                                        "usage: install_scale_bench [--folder <dir>] [--rounds <n>] [--keep]",
                                        [&] { return velmora::run(options); });
}
