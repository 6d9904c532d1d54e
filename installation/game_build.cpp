#include "installation/game_build.h"

#include "installation/game_folder.h"
#include "platform/file_system.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

namespace velmora::install {

namespace {

// The signs the tools of the field read.
constexpr std::uint64_t us10Size = 14'383'616;
constexpr std::uint64_t us10CompactSize = 5'189'632;
constexpr std::uint32_t us10EntryPoint = 0x424570;
constexpr std::uint32_t eu10EntryPoint = 0x4245B0;
// The marker word lies this far behind the start of the first section's raw data.
constexpr std::uint64_t markerPlace = 0x347ADD;
constexpr std::uint16_t us10Marker = 0x53FF;
constexpr std::uint16_t eu10Marker = 0x840F;
constexpr std::uint64_t dosStubByte = 0x44;

// The headers of nearly every executable lie in its first page; what lies further is read on its own.
constexpr std::size_t headBytes = 4096;
constexpr std::string_view remasterPath = "Gameface\\Binaries\\Win64\\";
constexpr std::string_view remasterProgram = "SanAndreas.exe";

class FileBytes {
public:
    FileBytes(platform::FileSystem& fs, std::string path)
        : fs_(fs)
        , path_(std::move(path))
        , head_(fs.readPart(path_, 0, headBytes).value_or(std::string{})) {}

    // Exactly `count` bytes from `offset`, or nothing.
    std::optional<std::string> at(std::uint64_t offset, std::size_t count) const {
        if (offset + count <= head_.size())
            return head_.substr(static_cast<std::size_t>(offset), count);
        std::optional<std::string> part = fs_.readPart(path_, offset, count);
        if (!part || part->size() != count)
            return std::nullopt;
        return part;
    }

    // A little-endian number of `width` bytes.
    std::optional<std::uint32_t> number(std::uint64_t offset, std::size_t width) const {
        const std::optional<std::string> bytes = at(offset, width);
        if (!bytes)
            return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t index = width; index-- > 0;)
            value = (value << 8) | static_cast<unsigned char>((*bytes)[index]);
        return value;
    }

private:
    platform::FileSystem& fs_;
    std::string path_;
    std::string head_;
};

ExecutableFacts readExecutable(platform::FileSystem& fs, const std::string& path) {
    ExecutableFacts facts;
    facts.size = fs.fileSize(path);
    const FileBytes bytes(fs, path);
    const std::optional<std::uint32_t> header = bytes.number(0x3C, 4);
    if (bytes.at(0, 2) != "MZ" || !header || bytes.at(*header, 4) != std::string("PE\0\0", 4))
        return facts;
    facts.portableExecutable = true;
    facts.encrypted = bytes.number(dosStubByte, 1).value_or(0) != 0;
    // The file header follows the signature, the optional header the file header; the section table
    // follows the optional header.
    const std::uint64_t fileHeader = *header + 4;
    const std::uint64_t optionalHeader = fileHeader + 20;
    if (const std::optional<std::uint32_t> magic = bytes.number(optionalHeader, 2);
        magic == 0x10Bu || magic == 0x20Bu)
        facts.entryPoint = bytes.number(optionalHeader + 16, 4);
    const std::optional<std::uint32_t> sections = bytes.number(fileHeader + 2, 2);
    const std::optional<std::uint32_t> optionalSize = bytes.number(fileHeader + 16, 2);
    if (!sections || *sections == 0 || !optionalSize)
        return facts;
    if (const std::optional<std::uint32_t> rawData = bytes.number(optionalHeader + *optionalSize + 20, 4)) {
        facts.markerOffset = markerPlace + *rawData;
        if (const std::optional<std::uint32_t> word = bytes.number(*facts.markerOffset, 2))
            facts.markerWord = static_cast<std::uint16_t>(*word);
    }
    return facts;
}

struct Verdict {
    GameBuild build;
    Certainty certainty;
};

// What the executable's own bytes say; nothing where they name no build or contradict each other.
std::optional<Verdict> byCode(const ExecutableFacts& facts) {
    const bool usEntry = facts.entryPoint == us10EntryPoint;
    const bool usMarker = facts.markerWord == us10Marker;
    const bool euEntry = facts.entryPoint == eu10EntryPoint;
    const bool euMarker = facts.markerWord == eu10Marker;
    if ((usEntry || usMarker) && (euEntry || euMarker))
        return std::nullopt;
    if (usEntry && usMarker)
        return Verdict{GameBuild::us10, facts.size == us10Size ? Certainty::certain : Certainty::probable};
    if (usEntry && facts.size == us10CompactSize)
        return Verdict{GameBuild::us10Compact, Certainty::certain};
    if (euEntry && euMarker)
        return Verdict{GameBuild::eu10, Certainty::certain};
    if (usEntry || usMarker)
        return Verdict{GameBuild::us10, Certainty::probable};
    if (euEntry || euMarker)
        return Verdict{GameBuild::eu10, Certainty::probable};
    return std::nullopt;
}

bool endsWithoutCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() &&
           std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

// The remaster's executable below the folder, or in it where the player chose its own folder.
std::string remasterExecutable(platform::FileSystem& fs, const GameFolder& folder) {
    const std::string below = std::string(remasterPath) + std::string(remasterProgram);
    if (fs.fileExists(folder.file(below)))
        return below;
    if (endsWithoutCase(folder.path(), remasterPath) && fs.fileExists(folder.file(remasterProgram)))
        return std::string(remasterProgram);
    return {};
}

} // namespace

ScriptSupport ScriptsRunOn(GameBuild build) {
    switch (build) {
    case GameBuild::us10:
    case GameBuild::us10Compact:
        return ScriptSupport::yes;
    case GameBuild::eu10:
        return ScriptSupport::withWarnings;
    case GameBuild::release2014:
    case GameBuild::launcher2019:
    case GameBuild::remaster:
        return ScriptSupport::no;
    case GameBuild::unknown:
        break;
    }
    return ScriptSupport::unknown;
}

GameBuildIdentification IdentifyGameBuild(platform::FileSystem& fs, const GameFolder& folder) {
    GameBuildIdentification found;
    GameBuildEvidence& evidence = found.evidence;
    evidence.remasterExecutable = remasterExecutable(fs, folder);
    if (const std::string classic = folder.program(); fs.fileExists(classic))
        evidence.classic = readExecutable(fs, classic);
    evidence.release2014Executable = fs.fileExists(folder.file("gta-sa.exe"));
    evidence.indexBin = fs.fileExists(folder.file("index.bin"));
    evidence.mtlxDll = fs.fileExists(folder.file("MTLX.dll"));

    const auto decide = [&found](GameBuild build, Certainty certainty) {
        found.build = build;
        found.certainty = certainty;
        return found;
    };
    if (!evidence.remasterExecutable.empty())
        return decide(GameBuild::remaster, Certainty::certain);
    // After a downgrade the files of a later build may still lie beside the executable: its code decides.
    if (evidence.classic) {
        if (const std::optional<Verdict> code = byCode(*evidence.classic))
            return decide(code->build, code->certainty);
        if (evidence.indexBin && evidence.mtlxDll)
            return decide(GameBuild::launcher2019, Certainty::certain);
    }
    if (evidence.release2014Executable) {
        if (!evidence.classic)
            return decide(GameBuild::release2014, Certainty::certain);
        // An encrypted executable is a DVD's, not the re-release's; what else gta_sa.exe is, nothing says.
        if (!evidence.classic->encrypted)
            return decide(GameBuild::release2014, Certainty::probable);
    }
    return found;
}

} // namespace velmora::install
