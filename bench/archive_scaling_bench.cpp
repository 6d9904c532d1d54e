// How the archive tool scales with what it is given, where it once did not: many imports in one script
// (10k / 25k / 50k / 100k took 0.8 / 6.1 / 13.5 / 56.5 s) and a directory that declares millions of
// records (2^26 took 4.7 GB to -check, 2^27 ended in bad_alloc).
//
//   archive_scaling_bench [--folder <dir>] [--imports <n,n,…>] [--check-entries <n,n,…>] [--keep]
//
// For each import count: a small version 2 archive, that many distinct files of 100 bytes (written
// untimed), then the script run (open, imports, save, close) timed against its floor: reading the same
// files and writing and flushing their sectors to a fresh file. For each record count: a sparse archive
// declaring that many records of zeros, then -check, timed, with the process's peak memory. Needs about 1 KB
// of files and 2 KB of archive per import, and almost nothing for the sparse archives.

#include "bench/bench_common.h"
#include "imgarchive/compact_writer.h"
#include "imgarchive/report.h"
#include "imgarchive/script_run.h"
#include "imgarchive/text_encoding.h"
#include "imgarchive/tool/command_line.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace velmora::imgarchive {
namespace {

struct Options {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "velmora-archive-scaling";
    std::vector<std::size_t> imports{10000, 25000, 50000, 100000};
    std::vector<std::size_t> checkEntries{std::size_t{1} << 24, std::size_t{1} << 26};
    bool keep = false;
};

double secondsOf(const std::function<void()>& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

std::vector<std::size_t> numbers(const std::string& list) {
    std::vector<std::size_t> result;
    std::stringstream stream(list);
    for (std::string item; std::getline(stream, item, ',');) {
        result.push_back(std::stoul(item));
    }
    return result;
}

// The files are written with plain streams: the layer would flush the folder for each of them.
void writeFile(const std::filesystem::path& path, std::size_t length, char fill) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << std::string(length, fill);
}

bool importScaling(FileSystem& fs, const std::filesystem::path& base, std::size_t count) {
    const auto folder = base / ("imports-" + std::to_string(count));
    std::filesystem::create_directories(folder / "files");
    const auto img = folder / "gta3.img";
    {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < 100; ++i) {
            names.push_back("stock" + std::to_string(i) + ".dff");
        }
        const auto data = fs.open(img, OpenMode::create);
        writeCompactArchive(
            ArchiveVersion::v2, names, [](std::size_t) { return Bytes(2048, 7); }, *data, nullptr);
    }
    std::string script = "-open \"" + scriptTextFromPath(img) + "\"\r\n";
    std::vector<std::filesystem::path> files;
    for (std::size_t i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "n%06zu.%s", i % 1000000, i % 2 == 0 ? "dff" : "txd");
        files.push_back(folder / "files" / name);
        writeFile(files.back(), 100, static_cast<char>('a' + i % 26));
        script += "-import \"" + scriptTextFromPath(files.back()) + "\"\r\n";
    }
    script += "-save\r\n-close\r\n";

    bench::CountingReport report;
    bool succeeded = false;
    const double run = secondsOf([&] { succeeded = runScript(fs, script, report); });
    // The floor, as archive_bench defines it: reading the same files and writing and flushing their
    // bytes, in whole sectors, to a fresh file.
    const double floor = secondsOf([&] {
        const auto out = fs.open(folder / "floor.bin", OpenMode::create);
        Bytes sectors(count * 2048);
        for (std::size_t i = 0; i < count; ++i) {
            const auto in = fs.open(files[i], OpenMode::read);
            in->read(0, std::span(sectors).subspan(i * 2048, static_cast<std::size_t>(in->size())));
        }
        out->write(0, sectors);
        out->flush();
    });
    std::printf("%7zu imports: script run %8.3f s, floor %6.3f s, difference %7.3f s (%.1f µs an import)\n",
                count, run, floor, run - floor, (run - floor) / static_cast<double>(count) * 1e6);
    return succeeded && report.failures == 0;
}

bool checkScaling(FileSystem& fs, const std::filesystem::path& base, std::size_t count) {
    const auto img = base / ("sparse-" + std::to_string(count) + ".img");
    {
        const auto data = fs.open(img, OpenMode::create);
        data->write(0, encodeVersionTwoHeader(static_cast<std::uint32_t>(count)));
        data->truncate(directorySectors(count) * 2048);
    }
    bench::CountingReport report;
    int status = exitFailure;
    const double before = peakMegabytes();
    const double seconds = secondsOf([&] { status = runCommandLine({"-check", img}, fs, report); });
    std::printf("%10zu records (%.1f GiB sparse): -check %6.2f s, peak memory %.0f MB (before %.0f MB): %s\n",
                count, static_cast<double>(directorySectors(count) * 2048) / (1 << 30), seconds,
                peakMegabytes(), before, report.last.c_str());
    std::filesystem::remove(img);
    return status == exitSuccess;
}

Options parse(int argc, char** argv) {
    Options options;
    bench::readOptions(
        argc, argv,
        {bench::folderOption(options.folder),
         {"--imports", [&](const char* value) { options.imports = numbers(value); }},
         {"--check-entries", [&](const char* value) { options.checkEntries = numbers(value); }},
         bench::keepOption(options.keep)},
        "usage: archive_scaling_bench [--folder <dir>] [--imports <n,n,…>] "
        "[--check-entries <n,n,…>] [--keep]");
    return options;
}

int run(const Options& options) {
    const auto fs = makeNativeFileSystem();
    std::filesystem::remove_all(options.folder);
    std::filesystem::create_directories(options.folder);
    bool succeeded = true;
    // The sparse archives first, so that the peak memory they report is theirs.
    for (const std::size_t count : options.checkEntries) {
        succeeded = checkScaling(*fs, options.folder, count) && succeeded;
    }
    for (const std::size_t count : options.imports) {
        succeeded = importScaling(*fs, options.folder, count) && succeeded;
    }
    if (!options.keep) {
        std::filesystem::remove_all(options.folder);
    }
    if (!succeeded) {
        std::cerr << "a run failed\n";
        return 1;
    }
    return 0;
}

} // namespace
} // namespace velmora::imgarchive

int main(int argc, char** argv) {
    try {
        return velmora::imgarchive::run(velmora::imgarchive::parse(argc, argv));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
}
