#pragma once
// Conversions between paths and the two kinds of text the tool meets: script text (the system's ANSI
// code page on Windows, or UTF-8 when the script starts with a byte-order mark; plain bytes elsewhere)
// and UTF-8 for messages.

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora::imgarchive {

enum class ScriptEncoding { ansi, utf8 };

std::filesystem::path pathFromScriptText(std::string_view text,
                                         ScriptEncoding encoding = ScriptEncoding::ansi);
// The inverse, for writing scripts; characters the code page cannot hold come out as '?'.
std::string scriptTextFromPath(const std::filesystem::path& path,
                               ScriptEncoding encoding = ScriptEncoding::ansi);
// UTF-8, for entry names and comparisons.
std::string displayText(const std::filesystem::path& path);
// UTF-8 for messages: displayText with control characters escaped (see shown_text.h).
std::string shownPath(const std::filesystem::path& path);

} // namespace velmora::imgarchive
