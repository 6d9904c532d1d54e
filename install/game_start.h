#pragma once
// Starts the game after the installation, in its own folder, as its files expect.

#include <cstdint>
#include <memory>
#include <string>

namespace velmora::platform {
class Shell;
class StartedProcess;
} // namespace velmora::platform

namespace velmora::install {

class GameFolder;

struct GameStart {
    bool ok = false;
    std::string message;                               // German, when it did not start
    std::unique_ptr<platform::StartedProcess> process; // may be null even when started
};

// Opens <game folder>gta_sa.exe with the game folder as working folder.
GameStart StartGame(platform::Shell& shell, const GameFolder& gameFolder, std::uintptr_t ownerWindow);

} // namespace velmora::install
