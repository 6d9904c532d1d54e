// The undo's compaction of a full-size gta3.img on its own: `SparkCS -rebuild`, started as the undo
// starts it, against the floor of copying the archive once through a buffer of 1 MB and flushing it.
//
//   compaction_bench [--folder <dir>] [--entries <n>] [--rounds <n>] [--tool <SparkCS>] [--keep]
//
// Builds once, in the folder (not tmpfs): a version 2 archive of 16,000 stock entries (about 1.1 GB), then
// grows it as an installation and its undo do: a script imports the mod's 15 models and textures under
// their stock names (100–600 KB each) and saves, a second one imports other bytes under the same names
// (the originals put back) and saves; both append. That grown archive is kept aside. Each round, in turns:
//   rebuild: the grown archive copied into place and synced (untimed), then `SparkCS -rebuild` timed;
//   floor:   the grown archive copied to a fresh file through 1 MB and flushed.
// After the last rebuild the archive must pass the tool's check and have given back at least the
// installation's imports.

#include "bench/bench_common.h"
#include "bench/run_tool.h"
#include "bench/stand_in_archive.h"
#include "imgarchive/file_system.h"
#include "installation/archive_script.h"

#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using bench::median;
using bench::secondsOf;
using bench::writeBytes;

struct Options {
    fs::path folder = "/var/tmp/velmora-compaction-bench";
    std::size_t entries = 16000;
    std::size_t rounds = 3;
    fs::path tool = VELMORA_SPARKCS_PATH;
    bool keep = false;
};

// The mod's 15 files under the stock names, with bytes that differ from one `generation` to the next.
std::vector<fs::path> importFiles(const fs::path& folder, std::uint64_t generation) {
    bench::Sequence sequence(generation);
    std::vector<fs::path> files;
    for (const std::string& name : bench::replacedNames) {
        std::string bytes((100u << 10) + sequence.next(500u << 10), '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(sequence.next(256));
        files.push_back(folder / std::to_string(generation) / name);
        writeBytes(files.back(), bytes);
    }
    return files;
}

void runScript(const Options& options, const fs::path& img, const std::vector<fs::path>& imports) {
    std::string script = "-open \"" + img.string() + "\"\r\n";
    for (const fs::path& file : imports)
        script += install::ImportLine(file.string()) + "\r\n";
    script += "-save\r\n-close\r\n";
    const fs::path path = options.folder / "script.txt";
    writeBytes(path, script);
    if (bench::runTool(options.tool, {"-script", path.string()}) != 0)
        throw std::runtime_error("the import script failed");
}

// Copies through a buffer of 1 MB to a fresh file and flushes it.
void copyAndFlush(imgarchive::FileSystem& files, const fs::path& from, const fs::path& to) {
    const auto in = files.open(from, imgarchive::OpenMode::read);
    const auto out = files.open(to, imgarchive::OpenMode::create);
    imgarchive::Bytes buffer(1u << 20);
    const std::uint64_t size = in->size();
    for (std::uint64_t at = 0; at < size; at += buffer.size()) {
        const std::size_t length =
            static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), size - at));
        const std::span piece = std::span(buffer).first(length);
        in->read(at, piece);
        out->write(at, piece);
    }
    out->flush();
}

int run(const Options& options) {
    fs::create_directories(options.folder);
    struct statfs info {};
    if (statfs(options.folder.c_str(), &info) == 0 && info.f_type == 0x01021994)
        throw std::invalid_argument(options.folder.string() +
                                    " is in memory (tmpfs); give --folder on a disk");
    const auto files = imgarchive::makeNativeFileSystem();
    const fs::path img = options.folder / "gta3.img";
    const fs::path grown = options.folder / "grown.img";
    const fs::path floor = options.folder / "floor.img";
    fs::remove(img);
    bench::buildArchive(*files, img, options.entries);
    const std::uint64_t built = fs::file_size(img);
    const std::vector<fs::path> installed = importFiles(options.folder / "imports", 1);
    runScript(options, img, installed);
    runScript(options, img, importFiles(options.folder / "imports", 2));
    std::uint64_t freed = 0; // the installation's imports, free space once the undo's replaced them
    for (const fs::path& file : installed)
        freed += (fs::file_size(file) + 2047) / 2048 * 2048;
    fs::rename(img, grown);
    const std::uint64_t grownBytes = fs::file_size(grown);
    std::printf("archive: %zu entries, built %.1f MB, grown by an installation and its undo to %.1f MB\n",
                options.entries, static_cast<double>(built) / 1e6, static_cast<double>(grownBytes) / 1e6);
    std::fflush(stdout);

    std::vector<double> rebuilds;
    std::vector<double> floors;
    for (std::size_t round = 0; round <= options.rounds; ++round) {
        copyAndFlush(*files, grown, img);
        sync();
        const double rebuild = secondsOf([&] {
            if (bench::runTool(options.tool, {"-rebuild", img.string()}) != 0)
                throw std::runtime_error("the rebuild failed");
        });
        sync();
        fs::remove(floor);
        const double copied = secondsOf([&] { copyAndFlush(*files, grown, floor); });
        sync();
        if (round == 0)
            continue; // warm-up: the grown archive is in the page cache from here on
        rebuilds.push_back(rebuild);
        floors.push_back(copied);
        std::printf("round %zu: rebuild %.0f ms, floor %.0f ms\n", round, rebuild * 1e3, copied * 1e3);
    }
    const std::uint64_t rebuilt = fs::file_size(img);
    if (rebuilt + freed > grownBytes)
        throw std::runtime_error("the rebuild did not give back the installation's imports");
    if (bench::runTool(options.tool, {"-check", img.string()}) != 0)
        throw std::runtime_error("the rebuilt archive does not pass the check");
    std::printf("rebuilt to %.1f MB\n", static_cast<double>(rebuilt) / 1e6);
    std::printf("rebuild %.0f ms, floor %.0f ms: %.2f x\n", median(rebuilds) * 1e3, median(floors) * 1e3,
                median(rebuilds) / median(floors));
    if (!options.keep)
        fs::remove_all(options.folder);
    return 0;
}

} // namespace
} // namespace velmora

int main(int argc, char** argv) {
    velmora::Options options;
    return velmora::bench::runBenchmark(
        "compaction_bench", argc, argv,
        {velmora::bench::folderOption(options.folder),
         velmora::bench::countOption("--entries", options.entries, 150),
         velmora::bench::countOption("--rounds", options.rounds, 1),
         {"--tool", [&](const char* value) { options.tool = value; }},
         velmora::bench::keepOption(options.keep)},
        "usage: compaction_bench [--folder <dir>] [--entries <n>] [--rounds <n>] [--tool <SparkCS>] [--keep]",
        [&] { return velmora::run(options); });
}
