#pragma once
// The web pages the program opens, in one place.

namespace velmora::windowset {

// The mod's videos: a search on a video site.
inline constexpr const char* videoPageAddress = "https://www.youtube.com/results?search_query=Velmora+Mod";
// The feedback form on the makers' web space.
inline constexpr const char* feedbackPageAddress = "https://velmora.example.org/feedback.php";
// A web search for the tool that takes the game back to the version mods need.
inline constexpr const char* downgraderSearchAddress = "https://duckduckgo.com/?q=GTA+San+Andreas+Downgrader";

} // namespace velmora::windowset
