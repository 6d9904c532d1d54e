#pragma once
// The game folder the player confirms in the installation dialog: one spelling of it for every later
// use, and what the folder holds.

#include "installation/game_build.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora::platform {
class FileSystem;
}

namespace velmora::install {

// The text with every trailing "\" or "/" replaced by exactly one "\".
std::string NormalisedFolder(std::string_view text);

// Where replaced game files are kept, below the game folder, under their own relative paths.
inline constexpr const char* backupFolderName = "Velmora-Sicherung";

// A game folder in its one spelling, ending in "\", and the paths inside it: every path the installation
// and the undo name in the game folder is built here.
class GameFolder {
public:
    GameFolder() = default; // none chosen yet
    // `normalised` as NormalisedFolder spells a folder.
    explicit GameFolder(std::string normalised)
        : path_(std::move(normalised)) {}

    bool chosen() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    // `relative` ("data\gta.dat") inside the folder.
    std::string file(std::string_view relative) const { return path_ + std::string(relative); }
    std::string archive() const { return file("models\\gta3.img"); }
    // Velmora-Sicherung\, and a game file's place below it.
    std::string backupRoot() const { return file(backupFolderName) + "\\"; }
    std::string backup(std::string_view relative) const { return backupRoot() + std::string(relative); }
    // The installation record, below the backups so that the undo finds both together.
    std::string record() const { return backup("Installation.txt"); }
    // The archive's entries as they were before the installation replaced them, and as the undo has the
    // tool export them now; each in a folder of its own, under the entry's name.
    std::string keptEntries() const { return backup("models\\gta3.img"); }
    std::string keptEntry(std::string_view name) const { return keptEntries() + "\\" + std::string(name); }
    std::string currentEntries() const { return backup("models\\gta3.img.jetzt"); }
    std::string currentEntry(std::string_view name) const {
        return currentEntries() + "\\" + std::string(name);
    }
    std::string program() const { return file("gta_sa.exe"); }

private:
    std::string path_;
};

enum class GameFolderKind {
    missing,           // not an absolute path to an existing folder
    otherGame,         // the folder of a game the mod cannot go into (the remaster)
    noGame,            // a folder without gta_sa.exe
    scriptsWillNotRun, // a build of the game on which the mod's scripts do not run
    game,              // a folder with gta_sa.exe of a build that runs them, or of an unknown build
};

struct GameFolderCheck {
    GameFolder folder;
    GameFolderKind kind = GameFolderKind::missing;
    // German: the message (missing, otherGame) or the question whether to use it anyway
    std::string question;
    std::optional<GameBuildIdentification> build; // for an existing folder

    bool refused() const { return kind == GameFolderKind::missing || kind == GameFolderKind::otherGame; }
};

GameFolderCheck CheckGameFolder(platform::FileSystem& fs, std::string_view text);

} // namespace velmora::install
