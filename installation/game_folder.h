#pragma once
// The game folder the player confirms in the installation dialog: one spelling of it for every later
// use, and what the folder holds.

#include <string>
#include <string_view>

namespace velmora::platform {
class FileSystem;
}

namespace velmora::install {

// The text with every trailing "\" or "/" replaced by exactly one "\".
std::string NormalisedFolder(std::string_view text);

enum class GameFolderKind {
    missing,   // not an absolute path to an existing folder
    noGame,    // a folder without gta_sa.exe
    newerGame, // a folder with the newer gta-sa.exe instead of gta_sa.exe
    game,      // a folder with gta_sa.exe
};

struct GameFolderCheck {
    std::string folder; // normalised
    GameFolderKind kind = GameFolderKind::missing;
    std::string question; // German: the message (missing) or the question whether to use it anyway
};

GameFolderCheck CheckGameFolder(platform::FileSystem& fs, std::string_view text);

} // namespace velmora::install
