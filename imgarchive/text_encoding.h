#pragma once
// Conversions between paths and the two kinds of text the tool meets: script text (the system's ANSI
// code page on Windows, plain bytes elsewhere) and UTF-8 for messages.

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora::imgarchive {

std::filesystem::path pathFromScriptText(std::string_view text);
// The inverse, for writing scripts; characters the code page cannot hold come out as '?'.
std::string scriptTextFromPath(const std::filesystem::path& path);
// UTF-8, for messages and entry names.
std::string displayText(const std::filesystem::path& path);

} // namespace velmora::imgarchive
