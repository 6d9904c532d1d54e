#pragma once
// The script the installer writes for the tool: one command a line, paths in double quotes, taken
// literally (a backslash is a backslash). Lines end in CR LF, LF or CR alone; blank lines are passed over.
// The text is in the ANSI code page, UTF-8 when it starts with a UTF-8 byte-order mark, or UTF-16 (little or
// big endian) when it starts with the mark of one, as Windows editors save "Unicode". A control
// character (below 0x20; a tab between words and at the ends of a line excepted) makes its line an error,
// so no path holding one ever reaches the file system.

#include "imgarchive/text_encoding.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora::imgarchive {

enum class CommandKind { open, import, exportEntry, removeEntry, save, close };

struct ScriptCommand {
    CommandKind kind = CommandKind::save;
    std::filesystem::path path; // for open, import and export: the file
    std::string name;           // for export and delete: the entry, as UTF-8
};

// One non-blank line: the command it gives, or why it gives none.
struct ScriptLine {
    std::size_t number = 0; // counted from 1, blank lines included
    std::variant<ScriptCommand, std::string> command;
};

struct Script {
    std::vector<ScriptLine> lines;
    std::string refusal; // why no line is read at all (UTF-16 that is not clean)
};

Script parseScript(std::string_view text);

} // namespace velmora::imgarchive
