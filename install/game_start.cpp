/*
 * Turns a confirmed game folder into a running game or a German message. The path is tested first,
 * so nothing reaches the shell when it holds a double quote or a control character.
 */
#include "install/game_start.h"

#include "installation/archive_script.h"
#include "installation/game_folder.h"
#include "platform/shell.h"

namespace velmora::install {

GameStart StartGame(platform::Shell& shell, const GameFolder& gameFolder, std::uintptr_t ownerWindow) {
    if (auto unsafe = UnsafePathReason(gameFolder.path()))
        return {.ok = false, .message = *unsafe, .process = nullptr};
    const std::string program = gameFolder.program();
    platform::StartOutcome outcome = shell.start({.program = program,
                                                  .parameters = {},
                                                  .workingFolder = gameFolder.path(),
                                                  .ownerWindow = ownerWindow});
    // Only this flag decides between success and failure; a null process is no failure.
    if (!outcome.started) {
        return {.ok = false,
                .message =
                    "San Andreas konnte nicht gestartet werden: " + outcome.reason + " (" + program + ").",
                .process = nullptr};
    }
    // The caller becomes the owner of the process object.
    return {.ok = true, .message = {}, .process = std::move(outcome.process)};
}

} // namespace velmora::install
