#pragma once
// The web addresses the windows open: settings of the program, each with one value wherever it is used.

namespace velmora::windowset {

// A web search for a downgrader of the game, for players whose version of it is protected against mods.
inline constexpr const char* downgraderSearchAddress =
    "https://www.google.com/search?q=San+Andreas+Downgrader";

} // namespace velmora::windowset
