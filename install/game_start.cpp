#include "install/game_start.h"

#include "installation/archive_script.h"
#include "platform/shell.h"

namespace velmora::install {

GameStart StartGame(platform::Shell& shell, std::string_view gameFolder, std::uintptr_t ownerWindow) {
    if (auto unsafe = UnsafePathReason(gameFolder))
        return {.ok = false, .message = *unsafe, .process = nullptr};
    const std::string program = std::string(gameFolder) + "gta_sa.exe";
    platform::StartOutcome outcome = shell.start({.program = program,
                                                  .parameters = {},
                                                  .workingFolder = std::string(gameFolder),
                                                  .ownerWindow = ownerWindow});
    if (!outcome.started) {
        return {.ok = false,
                .message =
                    "San Andreas konnte nicht gestartet werden: " + outcome.reason + " (" + program + ").",
                .process = nullptr};
    }
    return {.ok = true, .message = {}, .process = std::move(outcome.process)};
}

} // namespace velmora::install
