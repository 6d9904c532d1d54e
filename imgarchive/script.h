#pragma once
// The script the installer writes for the tool: one command a line, paths in double quotes, taken
// literally (a backslash is a backslash). Lines may end in CR LF or LF; blank lines are passed over.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora::imgarchive {

enum class CommandKind { open, import, save, close };

struct ScriptCommand {
    CommandKind kind = CommandKind::save;
    std::filesystem::path path; // for open and import
};

// One non-blank line: the command it gives, or why it gives none.
struct ScriptLine {
    std::size_t number = 0; // counted from 1, blank lines included
    std::variant<ScriptCommand, std::string> command;
};

std::vector<ScriptLine> parseScript(std::string_view text);

} // namespace velmora::imgarchive
