// How long the installer's archive step takes on a full-size archive, against the floor: a plain write and
// flush of the same bytes to a new file in the archive's folder. Both sides are timed as whole processes
// (SparkCS -script, started as the installer starts it, log and all, against this program started again
// as the floor) and in this process (the script run against the floor's function), in turns, and the
// medians are set side by side. Then -rebuild of the same archive is timed once.
//
//   archive_bench [--folder <dir>] [--entries <n>] [--rounds <n>] [--workload 6|120] [--sparkcs <path>]
//                 [--keep]
//
// Two workloads, each on a fresh version 2 archive of 16,000 entries (about 1 GB): 60 files of 20–200 KB
// (about 6 MB, what the installer imports) and 60 files of up to 6 MB (about 120 MB). A third of the files
// replaces smaller entries, a third bigger ones, a third has new names. `--sparkcs` times another build of
// the tool (an older one, say) against the same floor.

#include "bench/bench_common.h"
#include "imgarchive/compact_writer.h"
#include "imgarchive/inspection.h"
#include "imgarchive/reading_rules.h"
#include "imgarchive/rebuild.h"
#include "imgarchive/report.h"
#include "imgarchive/script_run.h"
#include "imgarchive/text_encoding.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>

namespace velmora::imgarchive {
namespace {

constexpr std::size_t importCount = 60;
constexpr std::uint32_t smallestImport = 20 * 1024;

struct Workload {
    const char* name;
    std::uint32_t largestImport;
    double target; // the tool's median at most this many times the floor's
};
constexpr Workload smallWorkload{"6 MB", 200 * 1024, 2.0};
constexpr Workload largeWorkload{"120 MB", 6 * 1024 * 1024, 1.3};

struct Options {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "velmora-archive-bench";
    std::size_t entries = 16000;
    std::size_t rounds = 9;
    std::vector<Workload> workloads{smallWorkload, largeWorkload};
    std::filesystem::path sparkcs = VELMORA_SPARKCS_PATH;
    bool keep = false;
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
    char name[32]; // room for any index; the entries used stay within 23 characters
    std::snprintf(name, sizeof name, "m%05zu.%s", index, index % 3 == 0 ? "txd" : "dff");
    return name;
}

[[noreturn]] void failWith(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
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
    data->flush();
}

struct Imports {
    std::vector<std::filesystem::path> files;
    std::uint64_t bytes = 0;
    std::uint64_t largest = 0;
};

// Thirds: replacing an entry smaller than the file, replacing a bigger one, and new names.
Imports writeImports(FileSystem& fs, const std::filesystem::path& folder,
                     const std::vector<std::uint32_t>& stock, const Workload& workload) {
    Sequence sequence;
    Imports imports;
    std::size_t candidate = 0;
    for (std::size_t i = 0; i < importCount; ++i) {
        const std::size_t third = i * 3 / importCount;
        std::string name = entryName(stock.size() + i);
        std::uint32_t low = smallestImport;
        std::uint32_t high = workload.largestImport;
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
        imports.largest = std::max<std::uint64_t>(imports.largest, length);
    }
    return imports;
}

// The archive's first sectors (its directory, and the sectors a growing directory takes over) and its
// length: what a save of the benchmark's imports changes, so that writing them back undoes it.
class ArchiveSnapshot {
public:
    static ArchiveSnapshot of(FileSystem& fs, const std::filesystem::path& img) {
        const auto file = fs.open(img, OpenMode::read);
        ArchiveSnapshot snapshot;
        snapshot.length_ = file->size();
        snapshot.head_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(snapshot.length_, headBytes)));
        file->read(0, snapshot.head_);
        return snapshot;
    }
    void restore(FileSystem& fs, const std::filesystem::path& img) const {
        const auto file = fs.open(img, OpenMode::readWrite);
        file->write(0, head_);
        file->truncate(length_);
        file->flush();
    }

private:
    static constexpr std::uint64_t headBytes = 4 << 20;
    Bytes head_;
    std::uint64_t length_ = 0;
};

std::string scriptFor(const std::filesystem::path& img, const Imports& imports) {
    std::string script = "-open \"" + scriptTextFromPath(img) + "\"\r\n";
    for (const auto& file : imports.files) {
        script += "-import \"" + scriptTextFromPath(file) + "\"\r\n";
    }
    return script + "-save\r\n-close\r\n";
}

// The floor: every imported file read, its bytes padded to whole sectors as an archive holds them, all of
// them written to a new file and flushed once. Plain system calls and one buffer, nothing of the library.
void writeFloor(const std::vector<std::filesystem::path>& sources, const std::filesystem::path& output) {
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) {
        failWith("open " + output.string());
    }
    std::vector<std::uint8_t> buffer;
    for (const auto& source : sources) {
        const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        if (in < 0 || ::fstat(in, &info) != 0) {
            failWith("open " + source.string());
        }
        const auto length = static_cast<std::size_t>(info.st_size);
        const std::size_t padded = (length + sectorBytes - 1) / sectorBytes * sectorBytes;
        buffer.resize(std::max(buffer.size(), padded));
        if (::read(in, buffer.data(), length) != static_cast<ssize_t>(length) || ::close(in) != 0) {
            failWith("read " + source.string());
        }
        std::fill(buffer.begin() + static_cast<std::ptrdiff_t>(length),
                  buffer.begin() + static_cast<std::ptrdiff_t>(padded), std::uint8_t{0});
        if (::write(out, buffer.data(), padded) != static_cast<ssize_t>(padded)) {
            failWith("write " + output.string());
        }
    }
    if (::fsync(out) != 0 || ::close(out) != 0) {
        failWith("fsync " + output.string());
    }
}

// The floor as a process of its own: the list of files, one a line, and the output.
int floorProcess(const std::filesystem::path& list, const std::filesystem::path& output) {
    std::ifstream in(list);
    std::vector<std::filesystem::path> sources;
    for (std::string line; std::getline(in, line);) {
        sources.emplace_back(line);
    }
    writeFloor(sources, output);
    return 0;
}

struct Timed {
    double seconds = 0;
    long pageFaults = 0; // minor and major
};

long pageFaultsOf(const rusage& usage) {
    return usage.ru_minflt + usage.ru_majflt;
}

// Starts the program with its console going nowhere, as a window no one reads, and waits for it.
Timed timeProcess(std::vector<std::string> arguments) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) {
        errno = started;
        failWith("cannot start " + arguments[0]);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child) {
        failWith("wait for " + arguments[0]);
    }
    Timed timed{std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                pageFaultsOf(usage)};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(arguments[0] + " failed");
    }
    return timed;
}

Timed timeHere(const std::function<void()>& step) {
    rusage before{};
    rusage after{};
    getrusage(RUSAGE_SELF, &before);
    const auto start = std::chrono::steady_clock::now();
    step();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    getrusage(RUSAGE_SELF, &after);
    return {seconds, pageFaultsOf(after) - pageFaultsOf(before)};
}

std::string load() {
    std::ifstream in("/proc/loadavg");
    std::string one;
    std::string five;
    std::string fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// The median round, and the fastest and slowest.
class Series {
public:
    void add(const Timed& timed) { rounds_.push_back(timed); }
    double median() const { return sorted()[rounds_.size() / 2].seconds; }
    long medianFaults() const {
        std::vector<long> faults;
        for (const Timed& timed : rounds_) {
            faults.push_back(timed.pageFaults);
        }
        std::ranges::sort(faults);
        return faults[faults.size() / 2];
    }
    void print(const char* label) const {
        const auto all = sorted();
        std::printf("  %-28s %8.1f ms (%.1f–%.1f), %ld page faults\n", label, median() * 1e3,
                    all.front().seconds * 1e3, all.back().seconds * 1e3, medianFaults());
    }

private:
    std::vector<Timed> sorted() const {
        std::vector<Timed> all = rounds_;
        std::ranges::sort(all, {}, &Timed::seconds);
        return all;
    }
    std::vector<Timed> rounds_;
};

void printRatio(const char* label, const Series& tool, const Series& floor, const Workload& workload) {
    const double ratio = tool.median() / floor.median();
    std::printf("  %-28s %8.2f   (target at most %.1f: %s)\n", label, ratio, workload.target,
                ratio <= workload.target ? "met" : "MISSED");
}

struct Outcome {
    bool succeeded = true;
    double toolMedian = 0;
};

Outcome runWorkload(FileSystem& fs, const Options& options, const Workload& workload) {
    const auto folder = options.folder / (std::string("workload-") + std::to_string(workload.largestImport));
    std::filesystem::create_directories(folder / "import");
    const auto img = folder / "gta3.img";
    const auto stock = stockSectors(options.entries);
    buildArchive(fs, img, stock);
    const Imports imports = writeImports(fs, folder, stock, workload);
    const std::string script = scriptFor(img, imports);
    const auto scriptPath = folder / "script.txt";
    const auto listPath = folder / "imports.txt";
    std::ofstream(scriptPath, std::ios::binary) << script;
    {
        std::ofstream list(listPath);
        for (const auto& file : imports.files) {
            list << file.string() << '\n';
        }
    }
    std::printf("workload %s: %zu files, %.1f MB (largest %.1f MB), into %zu entries, %.0f MB\n",
                workload.name, imports.files.size(), static_cast<double>(imports.bytes) / 1e6,
                static_cast<double>(imports.largest) / 1e6, options.entries,
                static_cast<double>(std::filesystem::file_size(img)) / 1e6);

    // Each side starts from the same state every round: the archive as it was built (its first sectors
    // written back and its length cut back, untimed, which frees what the last save appended), the floor
    // from no file (which frees what the last floor wrote). So both write into the pages just freed; a
    // side that had to find new pages on a busy machine would pay for taking them from other files' cache.
    const auto floorPath = folder / "floor.bin";
    const ArchiveSnapshot built = ArchiveSnapshot::of(fs, img);
    const auto freshFloor = [&] {
        std::filesystem::remove(floorPath);
        return floorPath;
    };
    // Each side once untimed, so that neither pays alone for a cold cache.
    writeFloor(imports.files, freshFloor());
    bench::CountingReport report;
    bool succeeded = runScript(fs, script, report);
    Series toolProcess;
    Series floorProcessTimes;
    Series toolHere;
    Series floorHere;
    for (std::size_t round = 0; round < options.rounds; ++round) {
        built.restore(fs, img);
        toolProcess.add(timeProcess({options.sparkcs.string(), "-script", scriptPath.string()}));
        floorProcessTimes.add(
            timeProcess({"/proc/self/exe", "--floor", listPath.string(), freshFloor().string()}));
        built.restore(fs, img);
        toolHere.add(timeHere([&] { succeeded = runScript(fs, script, report) && succeeded; }));
        freshFloor();
        floorHere.add(timeHere([&] { writeFloor(imports.files, floorPath); }));
    }
    std::printf(" medians of %zu rounds taken in turns (fastest–slowest):\n", options.rounds);
    std::printf(" whole processes:\n");
    toolProcess.print(("SparkCS -script (" + options.sparkcs.filename().string() + ")").c_str());
    floorProcessTimes.print("floor (write+flush)");
    printRatio("SparkCS / floor", toolProcess, floorProcessTimes, workload);
    std::printf(" in this process:\n");
    toolHere.print("script run");
    floorHere.print("floor (write+flush)");
    printRatio("script run / floor", toolHere, floorHere, workload);
    const bool readable = findBreaches(inspectArchive(fs, img)).empty();
    if (!succeeded || report.failures > 0 || !readable) {
        std::cerr << "the script run failed or left an archive that breaks the reading rules\n";
        return {false, toolHere.median()};
    }
    return {true, toolHere.median()};
}

Options parse(int argc, char** argv) {
    Options options;
    bench::readOptions(
        argc, argv,
        {bench::folderOption(options.folder),
         bench::countOption("--entries", options.entries),
         bench::countOption("--rounds", options.rounds, 1),
         {"--workload",
          [&](const char* value) {
              options.workloads = {std::string_view(value) == "120" ? largeWorkload : smallWorkload};
          }},
         {"--sparkcs", [&](const char* value) { options.sparkcs = std::filesystem::absolute(value); }},
         bench::keepOption(options.keep)},
        "usage: archive_bench [--folder <dir>] [--entries <n>] [--rounds <n>] [--workload 6|120] "
        "[--sparkcs <path>] [--keep]");
    if (options.entries < 3 * importCount) {
        throw std::invalid_argument("--entries must be at least 180");
    }
    return options;
}

int run(const Options& options) {
    const auto fs = makeNativeFileSystem();
    std::filesystem::remove_all(options.folder);
    std::filesystem::create_directories(options.folder);
    std::printf("load (1, 5, 15 minutes) before: %s\n", load().c_str());
    bool succeeded = true;
    double smallMedian = 0;
    for (const Workload& workload : options.workloads) {
        const Outcome outcome = runWorkload(*fs, options, workload);
        succeeded = outcome.succeeded && succeeded;
        smallMedian =
            workload.largestImport == smallWorkload.largestImport ? outcome.toolMedian : smallMedian;
    }
    std::printf("load (1, 5, 15 minutes) after: %s\n", load().c_str());
    if (smallMedian > 0) {
        const auto img =
            options.folder / ("workload-" + std::to_string(smallWorkload.largestImport)) / "gta3.img";
        const Timed rebuild = timeHere([&] { rebuildArchive(*fs, img); });
        std::printf("-rebuild of the 6 MB workload's archive: %.0f ms, %.0f times its script run (target at "
                    "least 20)\n",
                    rebuild.seconds * 1e3, rebuild.seconds / smallMedian);
    }
    if (!options.keep) {
        std::filesystem::remove_all(options.folder);
    }
    return succeeded ? 0 : 1;
}

} // namespace
} // namespace velmora::imgarchive

int main(int argc, char** argv) {
    try {
        if (argc == 4 && std::string_view(argv[1]) == "--floor") {
            return velmora::imgarchive::floorProcess(argv[2], argv[3]);
        }
        return velmora::imgarchive::run(velmora::imgarchive::parse(argc, argv));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
}
