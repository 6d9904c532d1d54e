// How long the automatic installation's file work takes on a full-size game archive, against the floor of
// copying the same bytes.
//
//   install_bench [--folder <dir>] [--entries <n>] [--rounds <n>] [--tool <SparkCS>] [--keep]
//
// Builds once, in the folder: a version 2 gta3.img of 15,000 entries (about 1 GB) in a game folder that
// holds the files the mod replaces, and a data package of about 20 MB (17 files to copy, 64 models and
// textures, 63 of them imported). What the engine does with them is taken from a dry run of Checking over the
// in-memory file system, with everything selected; its copies are replayed with std::filesystem (the same
// existence checks, folders, copies to the temporary name, flushes and renames, in the engine's order;
// install_scale_bench runs the engine itself over bench/posix_file_system.h). Then, in turns, rounds of
//   installation: the replayed copies and backups, script.txt, and the real SparkCS -script run;
//   floor:        the same copies to fresh files, and the imported bytes written once to a fresh file and
//                 flushed once.
// Before each round the archive and the game folder are put back untimed and everything is synced.

#include "bench/bench_common.h"
#include "bench/run_tool.h"
#include "bench/stand_in_archive.h"
#include "imgarchive/compact_writer.h"
#include "imgarchive/directory_image.h"
#include "imgarchive/inspection.h"
#include "imgarchive/reading_rules.h"
#include "imgarchive/save_plan.h"
#include "installation/archive_script.h"
#include "installation/checking.h"
#include "platform/fake/fake_file_system.h"

#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using bench::buildArchive;
using bench::median;
using bench::replacedNames;
using bench::secondsOf;
using bench::Sequence;
using bench::writeBytes;
using imgarchive::Bytes;

struct Options {
    fs::path folder = fs::temp_directory_path() / "velmora-install-bench";
    std::size_t entries = 15000;
    std::size_t rounds = 5;
    fs::path tool = VELMORA_SPARKCS_PATH;
    bool keep = false;
};

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(fs::file_size(path)), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

// Incompressible-looking content, so no layer below can make a file cheap.
std::string content(Sequence& sequence, std::uint32_t low, std::uint32_t high) {
    std::string bytes(low + sequence.next(high - low + 1), '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(sequence.next(256));
    return bytes;
}

constexpr std::uint32_t kb = 1024;

// The package and the game folder, relative paths with "/" and sizes like the mod's: the copied files are
// a few KB to a few hundred, the models and textures 100–600 KB, the map's 48 files 100–400 KB.
struct Sized {
    std::string path;
    std::uint32_t low;
    std::uint32_t high;
};

std::vector<Sized> packageFiles() {
    std::vector<Sized> files{
        {"data/gta.dat", 30 * kb, 50 * kb},
        {"data/maps/moonmod.ipl", 200 * kb, 400 * kb},
        {"data/maps/country/countN2.ipl", 150 * kb, 250 * kb},
        {"data/maps/country/countryN.ipl", 150 * kb, 250 * kb},
        {"stream.ini", 1 * kb, 2 * kb},
        {"models/txd/LOADSCS.txd", 300 * kb, 500 * kb},
        {"models/txd/loadsc1.txd", 300 * kb, 500 * kb},
        {"models/txd/loadsc2.txd", 300 * kb, 500 * kb},
        {"cleo/gxthook.cleo", 40 * kb, 80 * kb},
    };
    for (const char* name : install::cleoScriptNames)
        files.push_back({std::string("cleo/") + name, 2 * kb, 20 * kb});
    for (const char* model :
         {"shuttle/androm.dff", "shuttle/androm.txd", "shuttle/skin2/androm.txd", "sca/at400.dff",
          "sca/at400.txd", "LRV/bandito.dff", "LRV/bandito.txd", "Raumsonde/cargobob.dff",
          "Raumsonde/cargobob.txd", "strassentexturen/des_n.txd", "strassentexturen/des_ne.txd",
          "radar/radar05.txd", "radar/radar06.txd", "radar/radar17.txd", "radar/radar18.txd",
          "radar/radar29.txd"})
        files.push_back({std::string("models/gta3.img/") + model, 100 * kb, 600 * kb});
    for (int i = 1; i <= 24; ++i) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d", i);
        files.push_back(
            {std::string("models/gta3.img/maps/mond/mond") + number + ".dff", 100 * kb, 400 * kb});
        files.push_back(
            {std::string("models/gta3.img/maps/krater/krater") + number + ".txd", 100 * kb, 400 * kb});
    }
    return files;
}

// The game's own files that the mod replaces, so that the engine backs them up.
std::vector<Sized> gameFiles() {
    return {{"data/gta.dat", 30 * kb, 50 * kb},
            {"data/maps/country/countN2.ipl", 150 * kb, 250 * kb},
            {"data/maps/country/countryN.ipl", 150 * kb, 250 * kb},
            {"stream.ini", 1 * kb, 2 * kb},
            {"models/txd/LOADSCS.txd", 300 * kb, 500 * kb},
            {"models/txd/loadsc1.txd", 300 * kb, 500 * kb},
            {"gta_sa.exe", 64 * kb, 64 * kb}};
}

// The engine sees Windows paths; these stand for the two folders on disk.
const std::string appRoot = "C:\\Velmora\\";
const std::string gameRoot = "D:\\Spiele\\SA\\";

struct Folders {
    fs::path app;
    fs::path game;

    fs::path onDisk(const std::string& windowsPath) const {
        const bool inApp = windowsPath.starts_with(appRoot);
        if (!inApp && !windowsPath.starts_with(gameRoot))
            throw std::runtime_error("the engine named a path outside both folders: " + windowsPath);
        std::string relative = windowsPath.substr(inApp ? appRoot.size() : gameRoot.size());
        std::ranges::replace(relative, '\\', '/');
        return (inApp ? app : game) / relative;
    }
};

std::string windowsPathOf(const std::string& root, const fs::path& relative) {
    std::string path = relative.generic_string();
    std::ranges::replace(path, '/', '\\');
    return root + path;
}

// One file the engine copies: a backup of a game file, or a package file into the game folder.
struct Copy {
    bool backup = false;
    fs::path from;
    fs::path to;
};

struct Plan {
    std::vector<Copy> copies;
    std::vector<fs::path> imports;
    std::uint64_t copiedBytes = 0;
    std::uint64_t importedBytes = 0;
};

void addTree(platform::FakeFileSystem& fake, const std::string& root, const fs::path& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = windowsPathOf(root, fs::relative(entry.path(), folder));
        if (entry.is_directory())
            fake.addFolder(path);
        else
            fake.addFile(path, root); // the game's files differ from the package's, as the engine checks
    }
}

// What the engine copies, backs up and queues for the archive when the player selects everything.
Plan planOfEngine(const Folders& folders) {
    platform::FakeFileSystem fake;
    addTree(fake, appRoot, folders.app);
    addTree(fake, gameRoot, folders.game);
    install::InstallSelection selection;
    selection.map = true;
    selection.models.fill(true);
    selection.textures.fill(true);
    selection.scripts.fill(true);
    selection.applicationFolder = appRoot;
    selection.gameFolder = install::GameFolder(gameRoot);
    for (const auto& entry : fs::recursive_directory_iterator(folders.app / "files/models/gta3.img/maps")) {
        if (entry.is_regular_file())
            selection.mapFiles.push_back(windowsPathOf(appRoot, fs::relative(entry.path(), folders.app)));
    }
    std::ranges::sort(selection.mapFiles);

    Plan plan;
    for (const install::InstallStep& step : install::Checking(fake, selection).report.steps) {
        if (!step.ok)
            throw std::runtime_error("the engine's dry run failed: " + step.source + ": " + step.reason);
        const fs::path source = folders.onDisk(step.source);
        if (step.kind == install::StepKind::import) {
            plan.imports.push_back(source);
            plan.importedBytes += fs::file_size(source);
        } else {
            plan.copies.push_back(
                {step.kind == install::StepKind::backup, source, folders.onDisk(step.destination)});
            plan.copiedBytes += fs::file_size(source);
        }
    }
    return plan;
}

// Returns once the file's bytes are on the device.
void syncFile(const fs::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::runtime_error("cannot open " + file.string() + ": " + std::strerror(errno));
    const int synced = ::fsync(descriptor);
    const int error = errno;
    ::close(descriptor);
    if (synced != 0)
        throw std::runtime_error("cannot flush " + file.string() + ": " + std::strerror(error));
}

// As the engine copies: it asks whether the game file is there (for a backup: whether one is there
// already), makes the backup's folders, copies to the temporary name beside the destination, flushes that
// and renames it over what is there.
void replayCopies(const Plan& plan) {
    for (const Copy& copy : plan.copies) {
        (void)fs::exists(copy.to);
        if (copy.backup)
            fs::create_directories(copy.to.parent_path());
        fs::path temporary = copy.to;
        temporary += platform::temporarySuffix;
        fs::copy_file(copy.from, temporary, fs::copy_options::overwrite_existing);
        syncFile(temporary);
        fs::rename(temporary, copy.to);
    }
}

std::string scriptFor(const fs::path& img, const Plan& plan) {
    std::string script = "-open \"" + img.string() + "\"\r\n";
    for (const fs::path& file : plan.imports)
        script += install::ImportLine(file.string()) + "\r\n";
    return script + "-save\r\n-close\r\n";
}

// The least any installation must do: copy the same files to fresh ones, and get the imported bytes onto
// the device, padded to sectors as an archive holds them.
void copyFloor(const fs::path& folder, const Plan& plan) {
    fs::create_directories(folder);
    for (std::size_t i = 0; i < plan.copies.size(); ++i)
        fs::copy_file(plan.copies[i].from, folder / std::to_string(i));
}

void importFloor(imgarchive::FileSystem& files, const fs::path& folder, const Plan& plan) {
    const auto out = files.open(folder / "imports.bin", imgarchive::OpenMode::create);
    std::uint64_t at = 0;
    for (const fs::path& source : plan.imports) {
        const auto in = files.open(source, imgarchive::OpenMode::read);
        Bytes bytes(static_cast<std::size_t>(in->size()));
        in->read(0, bytes);
        const Bytes padded = imgarchive::padToSectors(bytes);
        out->write(at, padded);
        at += padded.size();
    }
    out->flush();
}

// One side's round in its two parts: the copies, and the archive's part.
struct Round {
    double copies = 0;
    double archive = 0;
    double total() const { return copies + archive; }
};

struct Series {
    std::vector<double> totals;
    std::vector<double> copies;
    std::vector<double> archive;

    void add(const Round& round) {
        totals.push_back(round.total());
        copies.push_back(round.copies);
        archive.push_back(round.archive);
    }
    void print(const char* title) const {
        std::printf("%-42s %7.1f ms (%.1f–%.1f); copies %.1f ms, archive part %.1f ms\n", title,
                    median(totals) * 1e3, *std::ranges::min_element(totals) * 1e3,
                    *std::ranges::max_element(totals) * 1e3, median(copies) * 1e3, median(archive) * 1e3);
    }
};

std::uint64_t hashOf(imgarchive::FileSystem& files, const fs::path& path) {
    const auto in = files.open(path, imgarchive::OpenMode::read);
    const std::uint64_t size = in->size();
    Bytes chunk(4 << 20);
    std::uint64_t hash = 14695981039346656037u ^ size;
    for (std::uint64_t at = 0; at < size; at += chunk.size()) {
        const std::size_t length = static_cast<std::size_t>(std::min<std::uint64_t>(chunk.size(), size - at));
        in->read(at, std::span(chunk).first(length));
        for (std::size_t i = 0; i < length; i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, chunk.data() + i, std::min<std::size_t>(8, length - i));
            hash = (hash ^ word) * 1099511628211u;
        }
    }
    return hash;
}

// Puts the archive and the game folder back as they were built. A save writes in place only into the
// directory's sectors (and those it takes over from moved entries) and appends the rest, so the first
// megabytes and the length restore it; the hash proves it.
class Reset {
public:
    Reset(imgarchive::FileSystem& files, const fs::path& img, const Folders& folders, const Plan& plan)
        : files_(files)
        , img_(img)
        , folders_(folders) {
        const auto data = files_.open(img_, imgarchive::OpenMode::read);
        length_ = data->size();
        head_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(length_, 8 << 20)));
        data->read(0, head_);
        hash_ = hashOf(files_, img_);
        for (const Copy& copy : plan.copies) {
            if (!copy.backup) {
                destinations_.push_back(copy.to);
                if (fs::exists(copy.to))
                    originals_[copy.to] = readBytes(copy.to);
            }
        }
    }

    void operator()() const {
        {
            const auto data = files_.open(img_, imgarchive::OpenMode::readWrite);
            data->write(0, head_);
            data->truncate(length_);
            data->flush();
        }
        if (hashOf(files_, img_) != hash_)
            throw std::runtime_error("the archive could not be put back as it was built");
        fs::remove_all(folders_.game / install::backupFolderName);
        for (const fs::path& destination : destinations_) {
            const auto original = originals_.find(destination);
            if (original == originals_.end())
                fs::remove(destination);
            else
                writeBytes(destination, original->second);
        }
        fs::remove(folders_.app / "script.log");
        fs::remove_all(folders_.app.parent_path() / "floor");
        ::sync();
    }

private:
    imgarchive::FileSystem& files_;
    fs::path img_;
    const Folders& folders_;
    std::uint64_t length_ = 0;
    Bytes head_;
    std::uint64_t hash_ = 0;
    std::vector<fs::path> destinations_;
    std::map<fs::path, std::string> originals_;
};

// After the last round: every import is in the archive, whole, and the game reads every entry.
void checkResult(imgarchive::FileSystem& files, const fs::path& img, const Plan& plan) {
    const imgarchive::DirectoryImage image = imgarchive::inspectArchive(files, img);
    if (!imgarchive::findBreaches(image).empty())
        throw std::runtime_error("the installed archive breaks the reading rules");
    const auto data = files.open(img, imgarchive::OpenMode::read);
    for (const fs::path& file : plan.imports) {
        const auto record = std::ranges::find_if(image.records, [&](const imgarchive::Record& r) {
            return r.name.view() == file.filename().string();
        });
        const std::string expected = readBytes(file);
        if (record == image.records.end() || record->size != imgarchive::sectorsFor(expected.size()))
            throw std::runtime_error("the archive lacks " + file.string());
        const Bytes stored = imgarchive::readRecordSectors(*data, *record);
        if (!std::equal(expected.begin(), expected.end(), stored.begin(),
                        [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }))
            throw std::runtime_error("the archive holds other bytes for " + file.string());
    }
    // A backup's source now holds the mod's file, so only its presence can be checked here.
    for (const Copy& copy : plan.copies) {
        if (!fs::exists(copy.to) || (!copy.backup && fs::file_size(copy.to) != fs::file_size(copy.from)))
            throw std::runtime_error("the copy " + copy.to.string() + " is incomplete");
    }
}

Options parse(int argc, char** argv) {
    Options options;
    bench::readOptions(
        argc, argv,
        {bench::folderOption(options.folder),
         bench::countOption("--entries", options.entries),
         bench::countOption("--rounds", options.rounds, 1),
         {"--tool", [&](const char* value) { options.tool = value; }},
         bench::keepOption(options.keep)},
        "usage: install_bench [--folder <dir>] [--entries <n>] [--rounds <n>] [--tool <SparkCS>] [--keep]");
    if (options.entries < 10 * replacedNames.size())
        throw std::invalid_argument("--entries must be at least 150");
    return options;
}

// A folder in memory would time the page cache, not the disk.
void refuseMemoryFolder(const fs::path& folder) {
    constexpr long tmpfsMagic = 0x01021994;
    struct statfs about {};
    if (::statfs(folder.c_str(), &about) == 0 && about.f_type == tmpfsMagic)
        throw std::invalid_argument(folder.string() + " is in memory (tmpfs); give --folder on a disk");
}

int run(const Options& options) {
    const auto files = imgarchive::makeNativeFileSystem();
    fs::remove_all(options.folder);
    fs::create_directories(options.folder);
    refuseMemoryFolder(options.folder);
    const Folders folders{options.folder / "Velmora", options.folder / "game"};
    Sequence sequence(7);
    for (const Sized& file : packageFiles())
        writeBytes(folders.app / "files" / file.path, content(sequence, file.low, file.high));
    for (const Sized& file : gameFiles())
        writeBytes(folders.game / file.path, content(sequence, file.low, file.high));
    fs::create_directories(folders.game / "cleo");
    const fs::path img = folders.game / "models/gta3.img";
    const double build = secondsOf([&] { buildArchive(*files, img, options.entries); });

    const Plan plan = planOfEngine(folders);
    const std::size_t backups = std::ranges::count_if(plan.copies, &Copy::backup);
    std::printf("archive: %zu entries, %.0f MB, built in %.1f s\n", options.entries,
                static_cast<double>(fs::file_size(img)) / 1e6, build);
    std::printf("engine: %zu copies (%zu of them backups), %.1f MB; %zu imports, %.1f MB\n",
                plan.copies.size(), backups, static_cast<double>(plan.copiedBytes) / 1e6, plan.imports.size(),
                static_cast<double>(plan.importedBytes) / 1e6);
    std::fflush(stdout);

    const fs::path script = folders.app / "script.txt";
    const std::string scriptText = scriptFor(img, plan);
    const Reset reset(*files, img, folders, plan);
    const fs::path floor = options.folder / "floor";
    int worstExit = 0;
    const auto installation = [&] {
        Round round;
        round.copies = secondsOf([&] { replayCopies(plan); });
        round.archive = secondsOf([&] {
            writeBytes(script, scriptText);
            worstExit = std::max(worstExit, bench::runTool(options.tool, {"-script", script.string()}));
        });
        return round;
    };
    const auto floorRound = [&] {
        Round round;
        round.copies = secondsOf([&] { copyFloor(floor, plan); });
        round.archive = secondsOf([&] { importFloor(*files, floor, plan); });
        return round;
    };
    // Both sides once untimed, so neither pays alone for a cold cache or the program's first start; then
    // they take turns from the same state, and the medians count.
    installation();
    reset();
    floorRound();
    Series ours;
    Series floors;
    double resetting = 0;
    for (std::size_t round = 0; round < options.rounds; ++round) {
        resetting += secondsOf(reset);
        ours.add(installation());
        if (round + 1 == options.rounds)
            checkResult(*files, img, plan);
        resetting += secondsOf(reset);
        floors.add(floorRound());
    }

    std::printf("medians of %zu rounds (fastest–slowest); the untimed resets took %.1f s in all\n",
                options.rounds, resetting);
    ours.print("installation (copies + SparkCS -script):");
    floors.print("floor (same copies + imports written):");
    std::printf("installation / floor: %.2f\n", median(ours.totals) / median(floors.totals));
    if (!options.keep)
        fs::remove_all(options.folder);
    if (worstExit != 0) {
        std::cerr << "SparkCS ended with status " << worstExit << "; see its log\n";
        return 1;
    }
    return 0;
}

} // namespace
} // namespace velmora

int main(int argc, char** argv) {
    try {
        return velmora::run(velmora::parse(argc, argv));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
}
