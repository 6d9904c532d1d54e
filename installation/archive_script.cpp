/*
 * Writes the archive tool's script as text, one command per line with its paths in double quotes.
 * BuildArchiveScript checks the game folder's path, puts the caller's lines between -open and
 * -close, and encodes the whole in the ANSI code page or, if one line does not fit, in UTF-8.
 */
#include "installation/archive_script.h"

#include "installation/game_folder.h"
#include "platform/text_encoding.h"

#include <algorithm>

namespace velmora::install {

std::optional<std::string> UnsafePathReason(std::string_view path) {
    const bool unsafe = std::any_of(path.begin(), path.end(), [](char c) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would count as control
        // characters without the cast.
        const auto byte = static_cast<unsigned char>(c);
        return c == '"' || byte < 0x20 || byte == 0x7F;
    });
    if (!unsafe)
        return std::nullopt;
    return "Der Pfad »" + std::string(path) +
           "« enthält ein Anführungszeichen oder ein Steuerzeichen und kann deshalb nicht verwendet werden. "
           "Bitte wähle einen Ordner, dessen Name keine solchen Zeichen enthält.";
}

// Cuts from the first quote to the last: -import "C:\a.txd" gives C:\a.txd. With no quote or a
// single one both searches agree and the line comes back whole. A line from ExportLine, with two
// quoted arguments, gives both with the quotes between them.
std::string_view QuotedPath(std::string_view line) {
    const std::size_t first = line.find('"');
    const std::size_t last = line.rfind('"');
    return first == last ? line : line.substr(first + 1, last - first - 1);
}

std::string OpenLine(const GameFolder& gameFolder) {
    return "-open \"" + gameFolder.archive() + "\"";
}

std::string ImportLine(std::string_view file) {
    return "-import \"" + std::string(file) + "\"";
}

std::string ExportLine(std::string_view name, std::string_view file) {
    return "-export \"" + std::string(name) + "\" \"" + std::string(file) + "\"";
}

std::string DeleteLine(std::string_view name) {
    return "-delete \"" + std::string(name) + "\"";
}

ArchiveScript BuildArchiveScript(platform::TextEncoding& encoding, const GameFolder& gameFolder,
                                 const std::vector<std::string>& importLines, ScriptEnd end) {
    if (auto unsafe = UnsafePathReason(gameFolder.path()))
        return {.ok = false, .utf8 = false, .bytes = {}, .error = *unsafe};
    std::vector<std::string> lines{OpenLine(gameFolder)};
    lines.insert(lines.end(), importLines.begin(), importLines.end());
    if (end == ScriptEnd::saveAndClose)
        lines.push_back("-save");
    lines.push_back("-close");
    ArchiveScript script{.ok = true, .utf8 = false, .bytes = {}, .error = {}};
    for (const std::string& line : lines) {
        const platform::AnsiText encoded = encoding.toAnsi(line);
        if (!encoded.ok) {
            script.utf8 = true;
            break;
        }
        script.bytes += encoded.bytes + "\r\n";
    }
    // Starts over from the first line: the assignment drops what was already encoded, so the two
    // encodings never mix.
    if (script.utf8) {
        // A path the code page has no place for, such as a Cyrillic user name: the tool reads a script
        // that begins with the byte-order mark as UTF-8, which holds every path.
        script.bytes = "\xEF\xBB\xBF";
        for (const std::string& line : lines)
            script.bytes += line + "\r\n";
    }
    return script;
}

} // namespace velmora::install
