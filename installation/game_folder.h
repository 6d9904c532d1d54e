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

enum class GameFolderKind {
    missing,           // not an absolute path to an existing folder
    otherGame,         // the folder of a game the mod cannot go into (the remaster)
    noGame,            // a folder without gta_sa.exe
    scriptsWillNotRun, // a build of the game on which the mod's scripts do not run
    game,              // a folder with gta_sa.exe of a build that runs them, or of an unknown build
};

struct GameFolderCheck {
    std::string folder; // normalised
    GameFolderKind kind = GameFolderKind::missing;
    // German: the message (missing, otherGame) or the question whether to use it anyway
    std::string question;
    std::optional<GameBuildIdentification> build; // for an existing folder

    bool refused() const { return kind == GameFolderKind::missing || kind == GameFolderKind::otherGame; }
};

GameFolderCheck CheckGameFolder(platform::FileSystem& fs, std::string_view text);

} // namespace velmora::install
