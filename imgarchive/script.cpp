#include "imgarchive/script.h"

#include "imgarchive/text_encoding.h"

#include <algorithm>
#include <array>

namespace velmora::imgarchive {
namespace {

struct Keyword {
    std::string_view text;
    CommandKind kind;
    bool takesPath;
};

constexpr std::array keywords{
    Keyword{"-open", CommandKind::open, true},
    Keyword{"-import", CommandKind::import, true},
    Keyword{"-save", CommandKind::save, false},
    Keyword{"-close", CommandKind::close, false},
};

constexpr std::string_view blanks = " \t";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Script text is in the system's code page; messages are UTF-8.
std::string shown(std::string_view scriptText) {
    return displayText(pathFromScriptText(scriptText));
}

std::variant<ScriptCommand, std::string> quotedPath(const Keyword& keyword, std::string_view rest) {
    const std::string usage = std::string(keyword.text) + " \"<Pfad>\"";
    if (rest.empty()) {
        return "Pfad fehlt, erwartet wird " + usage;
    }
    if (rest.front() != '"') {
        return "Anführungszeichen fehlt vor dem Pfad, erwartet wird " + usage;
    }
    const auto closing = rest.find('"', 1);
    if (closing == std::string_view::npos) {
        return "schließendes Anführungszeichen fehlt nach dem Pfad";
    }
    if (!trimmed(rest.substr(closing + 1)).empty()) {
        return "unerwarteter Text nach dem schließenden Anführungszeichen: " +
               shown(rest.substr(closing + 1));
    }
    const std::string_view path = rest.substr(1, closing - 1);
    if (path.empty()) {
        return "leerer Pfad in den Anführungszeichen";
    }
    return ScriptCommand{keyword.kind, pathFromScriptText(path)};
}

std::variant<ScriptCommand, std::string> parseLine(std::string_view line) {
    const auto wordEnd = std::min(line.find_first_of(blanks), line.size());
    const std::string_view word = line.substr(0, wordEnd);
    const std::string_view rest = trimmed(line.substr(wordEnd));
    for (const Keyword& keyword : keywords) {
        if (word != keyword.text) {
            continue;
        }
        if (keyword.takesPath) {
            return quotedPath(keyword, rest);
        }
        if (!rest.empty()) {
            return std::string(keyword.text) + " erwartet keine weiteren Angaben, gefunden: " + shown(rest);
        }
        return ScriptCommand{keyword.kind, {}};
    }
    return "unbekannter Befehl „" + shown(word) + "“ (bekannt sind -open, -import, -save und -close)";
}

} // namespace

std::vector<ScriptLine> parseScript(std::string_view text) {
    std::vector<ScriptLine> lines;
    std::size_t number = 0;
    while (!text.empty()) {
        const auto end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        ++number;
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        line = trimmed(line);
        if (!line.empty()) {
            lines.push_back({number, parseLine(line)});
        }
    }
    return lines;
}

} // namespace velmora::imgarchive
