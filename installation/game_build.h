#pragma once
// Which build of San Andreas a folder holds, read from a few bytes of its executable and from the files
// beside it. Sizes collide between builds and other tools patch the executable, so the code's own bytes
// decide; where the files do not tell, the build is unknown, never guessed.

#include <cstdint>
#include <optional>
#include <string>

namespace velmora::platform {
class FileSystem;
}

namespace velmora::install {

class GameFolder;

enum class GameBuild {
    unknown,
    us10,         // 1.0, US, without the DVD's protection
    us10Compact,  // 1.0, US, the smaller "compact" executable
    eu10,         // 1.0, European
    release2014,  // the 2014 re-release with gta-sa.exe
    launcher2019, // the re-release of 2019 for its maker's launcher
    remaster,     // the 64-bit remaster
};

enum class Certainty {
    certain,  // every sign of that build is there
    probable, // some signs are there, another differs (a patched or unusual file)
    unknown,  // the files do not tell
};

// Whether the script loader runs the mod's scripts on a build.
enum class ScriptSupport { yes, withWarnings, no, unknown };

ScriptSupport ScriptsRunOn(GameBuild build);

// What was read of one executable; a field is empty where the file did not give it.
struct ExecutableFacts {
    std::optional<std::uint64_t> size;
    bool portableExecutable = false; // "MZ" and "PE\0\0" where they belong
    std::optional<std::uint32_t> entryPoint;
    std::optional<std::uint64_t> markerOffset; // where the code's marker word lies in the file
    std::optional<std::uint16_t> markerWord;
    // The DVD's executables carry other bytes in the DOS stub; their code is encrypted on the disk.
    bool encrypted = false;
};

struct GameBuildEvidence {
    std::optional<ExecutableFacts> classic; // gta_sa.exe, where there is one
    bool release2014Executable = false;     // gta-sa.exe
    bool indexBin = false;                  // index.bin beside gta_sa.exe
    bool mtlxDll = false;                   // MTLX.dll beside gta_sa.exe
    std::string remasterExecutable;         // the remaster's executable, relative to the folder; or empty
};

struct GameBuildIdentification {
    GameBuild build = GameBuild::unknown;
    Certainty certainty = Certainty::unknown;
    GameBuildEvidence evidence;
};

GameBuildIdentification IdentifyGameBuild(platform::FileSystem& fs, const GameFolder& folder);

} // namespace velmora::install
