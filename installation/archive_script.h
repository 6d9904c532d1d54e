#pragma once
// The script the archive tool SparkCS.exe runs: open the game's archive, import files, save, close.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::platform {
class TextEncoding;
}

namespace velmora::install {

class GameFolder;

// Why `path` cannot stand inside the double quotes of a script line or a command line (a double quote
// or a control character in it), in German; nothing when it can.
std::optional<std::string> UnsafePathReason(std::string_view path);

// The path between a line's double quotes; the whole line when it has none.
std::string_view QuotedPath(std::string_view line);

// -open "<game folder>models\gta3.img"
std::string OpenLine(const GameFolder& gameFolder);
// -import "<file>"
std::string ImportLine(std::string_view file);
// -export "<entry name>" "<file>"
std::string ExportLine(std::string_view name, std::string_view file);
// -delete "<entry name>"
std::string DeleteLine(std::string_view name);

struct ArchiveScript {
    bool ok = false;
    bool utf8 = false; // written as UTF-8 with byte-order mark, since the code page cannot hold a path
    std::string bytes; // the whole file with CR LF after every line: the ANSI code page without
                       // byte-order mark, or, only when a line needs it, UTF-8 with the mark
    std::string error; // German, when not ok
};

// How a script ends: a script that only exports has nothing to save.
enum class ScriptEnd { saveAndClose, close };

// The open line, the given lines in order, "-save" (unless left out) and "-close". Refused when the game
// folder is unsafe.
ArchiveScript BuildArchiveScript(platform::TextEncoding& encoding, const GameFolder& gameFolder,
                                 const std::vector<std::string>& importLines,
                                 ScriptEnd end = ScriptEnd::saveAndClose);

} // namespace velmora::install
