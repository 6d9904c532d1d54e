#include "imgarchive/script.h"

#include "imgarchive/shown_text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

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
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

class LineParser {
public:
    explicit LineParser(ScriptEncoding encoding)
        : encoding_(encoding) {}

    std::variant<ScriptCommand, std::string> parse(std::string_view line) const {
        if (const auto problem = controlCharacter(line)) {
            return *problem;
        }
        if (encoding_ == ScriptEncoding::utf8 && !isUtf8(line)) {
            return "die Zeile ist kein gültiges UTF-8, obwohl das Skript mit einer UTF-8-Kennung (BOM) "
                   "beginnt";
        }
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
                return std::string(keyword.text) +
                       " erwartet keine weiteren Angaben, gefunden: " + shown(rest);
            }
            return ScriptCommand{keyword.kind, {}};
        }
        return "unbekannter Befehl „" + shown(word) + "“ (bekannt sind -open, -import, -save und -close)";
    }

private:
    // A tab is a blank between words; anywhere else, and every other control character anywhere, is an
    // error. `line` is already trimmed.
    static std::optional<std::string> controlCharacter(std::string_view line) {
        const auto opening = line.find('"');
        const auto closing = opening == std::string_view::npos ? opening : line.find('"', opening + 1);
        for (std::size_t i = 0; i < line.size(); ++i) {
            const auto byte = static_cast<unsigned char>(line[i]);
            const bool quoted = opening != std::string_view::npos && i > opening &&
                                (closing == std::string_view::npos || i < closing);
            if (byte >= 0x20 || (byte == '\t' && !quoted)) {
                continue;
            }
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X", byte);
            return std::string("Steuerzeichen ") + code + " an Stelle " + std::to_string(i + 1) +
                   " der Zeile; Pfade und Befehle dürfen keine Steuerzeichen enthalten";
        }
        return std::nullopt;
    }

    // Script text is in the system's code page or UTF-8; messages are UTF-8.
    std::string shown(std::string_view scriptText) const {
        return shownPath(pathFromScriptText(scriptText, encoding_));
    }

    std::variant<ScriptCommand, std::string> quotedPath(const Keyword& keyword, std::string_view rest) const {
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
        return ScriptCommand{keyword.kind, pathFromScriptText(path, encoding_)};
    }

    ScriptEncoding encoding_;
};

} // namespace

std::vector<ScriptLine> parseScript(std::string_view text) {
    ScriptEncoding encoding = ScriptEncoding::ansi;
    if (text.starts_with(byteOrderMark)) {
        text.remove_prefix(byteOrderMark.size());
        encoding = ScriptEncoding::utf8;
    }
    const LineParser parser(encoding);
    std::vector<ScriptLine> lines;
    std::size_t number = 0;
    while (!text.empty()) {
        // CR LF, LF and CR alone each end a line.
        const auto end = std::min(text.find_first_of("\r\n"), text.size());
        std::string_view line = text.substr(0, end);
        std::size_t ending = end < text.size() ? 1 : 0;
        if (text.substr(end).starts_with("\r\n")) {
            ending = 2;
        }
        text.remove_prefix(end + ending);
        ++number;
        line = trimmed(line);
        if (!line.empty()) {
            lines.push_back({number, parser.parse(line)});
        }
    }
    return lines;
}

} // namespace velmora::imgarchive
