// How long the installer's archive step takes on a full-size archive, against two yardsticks: the floor
// (only writing and flushing the imported bytes) and a full rebuild of the same archive.
//
//   archive_bench [--folder <dir>] [--entries <n>] [--rounds <n>] [--keep]
//
// Builds a version 2 archive of 16,000 entries (about 1 GB) in the folder, writes 60 files of 20–200 KB
// (a third replacing smaller entries, a third replacing bigger ones, a third new) and a script for them,
// then times the script run (open, imports, save, close) and the floor in turns, and -rebuild once.

#include "imgarchive/compact_writer.h"
#include "imgarchive/inspection.h"
#include "imgarchive/reading_rules.h"
#include "imgarchive/rebuild.h"
#include "imgarchive/report.h"
#include "imgarchive/save_plan.h"
#include "imgarchive/script_run.h"
#include "imgarchive/text_encoding.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <string>

namespace velmora::imgarchive {
namespace {

constexpr std::size_t importCount = 60;

struct Options {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "velmora-archive-bench";
    std::size_t entries = 16000;
    std::size_t rounds = 5;
    bool keep = false;
};

class CountingReport final : public Report {
public:
    void line(std::string_view text) override {
        if (text.starts_with("Fehler")) {
            std::cerr << text << '\n';
            ++failures;
        }
    }
    std::size_t failures = 0;
};

// A cheap deterministic sequence, so every run builds the same archive.
class Sequence {
public:
    std::uint32_t next(std::uint32_t below) {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        return static_cast<std::uint32_t>((state_ >> 33) % below);
    }

private:
    std::uint64_t state_ = 2026;
};

std::string entryName(std::size_t index) {
    char name[24];
    std::snprintf(name, sizeof name, "m%05zu.%s", index, index % 3 == 0 ? "txd" : "dff");
    return name;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double secondsOf(const std::function<void()>& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Stock entries of 1 to 63 sectors, 32 on average: 16,000 of them make about 1 GB.
std::vector<std::uint32_t> stockSectors(std::size_t entries) {
    Sequence sequence;
    std::vector<std::uint32_t> sectors(entries);
    for (std::uint32_t& size : sectors) {
        size = 1 + sequence.next(63);
    }
    return sectors;
}

void buildArchive(FileSystem& fs, const std::filesystem::path& img,
                  const std::vector<std::uint32_t>& sectors) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        names.push_back(entryName(i));
    }
    const auto data = fs.open(img, OpenMode::create);
    writeCompactArchive(
        ArchiveVersion::v2, names,
        [&](std::size_t i) {
            return Bytes(static_cast<std::size_t>(sectors[i] * sectorBytes), static_cast<std::uint8_t>(i));
        },
        *data, nullptr);
}

struct Imports {
    std::vector<std::filesystem::path> files;
    std::uint64_t bytes = 0;
};

constexpr std::uint32_t smallestImport = 20 * 1024;
constexpr std::uint32_t largestImport = 200 * 1024;

// Thirds: replacing an entry smaller than the file, replacing a bigger one, and new names; every file
// between 20 and 200 KB.
Imports writeImports(FileSystem& fs, const std::filesystem::path& folder,
                     const std::vector<std::uint32_t>& stock) {
    Sequence sequence;
    Imports imports;
    std::size_t candidate = 0;
    for (std::size_t i = 0; i < importCount; ++i) {
        const std::size_t third = i * 3 / importCount;
        std::string name = entryName(stock.size() + i);
        std::uint32_t low = smallestImport;
        std::uint32_t high = largestImport;
        if (third < 2) {
            // Bigger stock entries must leave room for a file of at least 20 KB in fewer sectors.
            const auto fits = [&](std::uint32_t sectors) {
                return third == 0 || sectors * sectorBytes > smallestImport + sectorBytes;
            };
            do {
                candidate = (candidate + 7) % stock.size();
            } while (!fits(stock[candidate]));
            name = entryName(candidate);
            const std::uint32_t old = stock[candidate] * static_cast<std::uint32_t>(sectorBytes);
            low = third == 0 ? std::max(low, old + 1) : low;
            high = third == 0 ? high : old - static_cast<std::uint32_t>(sectorBytes);
        }
        const std::uint32_t length = low + sequence.next(high - low + 1);
        const auto path = folder / "import" / name;
        const auto file = fs.open(path, OpenMode::create);
        file->write(0, Bytes(length, static_cast<std::uint8_t>(0xA0 + i)));
        // On the device before any timing starts, so no measured flush writes them out as well.
        file->flush();
        imports.files.push_back(path);
        imports.bytes += length;
    }
    return imports;
}

std::string scriptFor(const std::filesystem::path& img, const Imports& imports) {
    std::string script = "-open \"" + scriptTextFromPath(img) + "\"\r\n";
    for (const auto& file : imports.files) {
        script += "-import \"" + scriptTextFromPath(file) + "\"\r\n";
    }
    return script + "-save\r\n-close\r\n";
}

// The least any correct tool must do: get the imported bytes onto the device.
void writeFloor(FileSystem& fs, const std::filesystem::path& path, const Imports& imports) {
    const auto out = fs.open(path, OpenMode::create);
    std::uint64_t at = 0;
    for (const auto& source : imports.files) {
        const auto in = fs.open(source, OpenMode::read);
        Bytes bytes(static_cast<std::size_t>(in->size()));
        in->read(0, bytes);
        const Bytes padded = padToSectors(bytes);
        out->write(at, padded);
        at += padded.size();
    }
    out->flush();
}

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--folder" && i + 1 < argc) {
            options.folder = argv[++i];
        } else if (argument == "--entries" && i + 1 < argc) {
            options.entries = std::stoul(argv[++i]);
        } else if (argument == "--rounds" && i + 1 < argc) {
            options.rounds = std::max<std::size_t>(1, std::stoul(argv[++i]));
        } else if (argument == "--keep") {
            options.keep = true;
        } else {
            throw std::invalid_argument(
                "usage: archive_bench [--folder <dir>] [--entries <n>] [--rounds <n>] [--keep]");
        }
    }
    if (options.entries < 3 * importCount) {
        throw std::invalid_argument("--entries must be at least 180");
    }
    return options;
}

int run(const Options& options) {
    const auto fs = makeNativeFileSystem();
    std::filesystem::remove_all(options.folder);
    std::filesystem::create_directories(options.folder / "import");
    const auto img = options.folder / "gta3.img";
    const auto stock = stockSectors(options.entries);

    const double build = secondsOf([&] { buildArchive(*fs, img, stock); });
    const Imports imports = writeImports(*fs, options.folder, stock);
    std::printf("archive: %zu entries, %.0f MB, built in %.1f s; imports: %zu files, %.1f MB\n",
                options.entries, static_cast<double>(std::filesystem::file_size(img)) / 1e6, build,
                imports.files.size(), static_cast<double>(imports.bytes) / 1e6);

    CountingReport report;
    const std::string script = scriptFor(img, imports);
    bool succeeded = true;
    // Both sides read the same files first, untimed, so neither pays alone for a cold cache or a cold
    // heap; then they take turns, and the medians count.
    writeFloor(*fs, options.folder / "floor.bin", imports);
    std::vector<double> ours;
    std::vector<double> floors;
    for (std::size_t round = 0; round < options.rounds; ++round) {
        ours.push_back(secondsOf([&] { succeeded = runScript(*fs, script, report) && succeeded; }));
        // A fresh file each time, as the floor is defined.
        std::filesystem::remove(options.folder / "floor.bin");
        floors.push_back(secondsOf([&] { writeFloor(*fs, options.folder / "floor.bin", imports); }));
    }
    const bool readable = findBreaches(inspectArchive(*fs, img)).empty();
    const double rebuild = secondsOf([&] { rebuildArchive(*fs, img); });

    const double ourMedian = median(ours);
    const double floorMedian = median(floors);
    std::printf("medians of %zu rounds (fastest–slowest):\n", options.rounds);
    std::printf("import+save (script run): %8.1f ms (%.1f–%.1f)\n", ourMedian * 1e3,
                *std::ranges::min_element(ours) * 1e3, *std::ranges::max_element(ours) * 1e3);
    std::printf("floor (write+flush):      %8.1f ms (%.1f–%.1f)\n", floorMedian * 1e3,
                *std::ranges::min_element(floors) * 1e3, *std::ranges::max_element(floors) * 1e3);
    std::printf("-rebuild:                 %8.1f ms (once)\n", rebuild * 1e3);
    std::printf("import+save / floor:   %6.2f   (target at most 1.5)\n", ourMedian / floorMedian);
    std::printf("rebuild / import+save: %6.1f   (target at least 20)\n", rebuild / ourMedian);
    if (!options.keep) {
        std::filesystem::remove_all(options.folder);
    }
    if (!succeeded || report.failures > 0 || !readable) {
        std::cerr << "the script run failed or left an archive that breaks the reading rules\n";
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
