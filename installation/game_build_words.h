#pragma once
// What the player and the diagnostic log are told about the game's build.

#include "installation/game_build.h"

#include <string>

namespace velmora::install {

// The log's line for a confirmed folder: the build, how sure, whether the scripts run, and what was read.
std::string GameBuildLogLine(const GameFolder& folder, const GameBuildIdentification& found);

// The question before installing into a build whose scripts do not run: what it is, what of the mod
// works, what to do, and whether to install anyway.
std::string ScriptsWillNotRunQuestion(const GameFolder& folder, const GameBuildIdentification& found);

// The refusal of the remaster's folder, naming the game.
std::string RemasterRefusal(const GameFolder& folder, const GameBuildIdentification& found);

} // namespace velmora::install
