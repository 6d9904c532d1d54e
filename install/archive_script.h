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

// Why `path` cannot stand inside the double quotes of a script line or a command line (a double quote
// or a control character in it), in German; nothing when it can.
std::optional<std::string> UnsafePathReason(std::string_view path);

// -open "<game folder>models\gta3.img"; the game folder ends in "\".
std::string OpenLine(std::string_view gameFolder);
// -import "<file>"
std::string ImportLine(std::string_view file);

struct ArchiveScript {
    bool ok = false;
    std::string bytes; // the whole file: ANSI code page, no byte-order mark, CR LF after every line
    std::string error; // German, when not ok
};

// The open line, the import lines in order, "-save" and "-close". Refused when the game folder is unsafe
// or a line holds a character the system's code page cannot represent.
ArchiveScript BuildArchiveScript(platform::TextEncoding& encoding, std::string_view gameFolder,
                                 const std::vector<std::string>& importLines);

} // namespace velmora::install
