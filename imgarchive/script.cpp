/*
 * Turns the bytes of a script into numbered lines, each holding either a command or the German
 * message saying why it gives none. parseScript settles the encoding from the mark at the start,
 * converts UTF-16 to UTF-8, then cuts off and trims one line after another and gives each
 * non-blank one to LineParser. Lines are parsed independently, so a bad one does not stop those
 * after it; only broken UTF-16 refuses the whole script. Commands are recognised here, not carried
 * out.
 */
#include "imgarchive/script.h"

#include "imgarchive/shown_text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

namespace velmora::imgarchive {
namespace {

// What a command takes, each in double quotes: an entry's name, a file's path, or the name and the path.
enum class Arguments { none, path, name, nameAndPath };

struct Keyword {
    std::string_view text;
    CommandKind kind;
    Arguments arguments;
    std::string_view usage;
};

// Matched in full and by exact case. A new command also needs its name in the message at the end
// of parse, which spells out the known ones.
constexpr std::array keywords{
    Keyword{"-open", CommandKind::open, Arguments::path, "-open \"<Pfad>\""},
    Keyword{"-import", CommandKind::import, Arguments::path, "-import \"<Pfad>\""},
    Keyword{"-export", CommandKind::exportEntry, Arguments::nameAndPath, "-export \"<Name>\" \"<Pfad>\""},
    Keyword{"-delete", CommandKind::removeEntry, Arguments::name, "-delete \"<Name>\""},
    Keyword{"-save", CommandKind::save, Arguments::none, "-save"},
    Keyword{"-close", CommandKind::close, Arguments::none, "-close"},
};

// How a message names an argument: "Pfad fehlt", "vor dem Pfad".
struct ArgumentWords {
    std::string_view nominative;
    std::string_view dative;
};
constexpr ArgumentWords pathWords{"Pfad", "dem Pfad"};
constexpr ArgumentWords nameWords{"Name", "dem Namen"};

constexpr std::string_view blanks = " \t";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view littleEndianMark = "\xFF\xFE";
constexpr std::string_view bigEndianMark = "\xFE\xFF";

// Writes the lead byte first, then six bits per following byte: 0x20AC gives E2 82 AC. The value
// must be a code point, not half a surrogate pair, which the caller has ruled out.
void appendUtf8(std::string& text, char32_t value) {
    if (value < 0x80) {
        text += static_cast<char>(value);
        return;
    }
    if (value < 0x800) {
        text += static_cast<char>(0xC0 | (value >> 6));
    } else {
        if (value < 0x10000) {
            text += static_cast<char>(0xE0 | (value >> 12));
        } else {
            text += static_cast<char>(0xF0 | (value >> 18));
            text += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
        }
        text += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    }
    text += static_cast<char>(0x80 | (value & 0x3F));
}

// UTF-16 after its mark, as UTF-8; nothing when it is not clean UTF-16 (an odd number of bytes, or half
// of a surrogate pair alone).
std::optional<std::string> utf8FromUtf16(std::string_view bytes, bool bigEndian) {
    if (bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    // The unsigned casts keep bytes from 0x80 up from turning negative before the shift. In little
    // endian the bytes AC 20 give 0x20AC.
    const auto unit = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        return static_cast<char32_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
    };
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size() / 2; ++i) {
        char32_t value = unit(i);
        if (value >= 0xDC00 && value <= 0xDFFF) {
            return std::nullopt;
        }
        if (value >= 0xD800 && value <= 0xDBFF) {
            // At the end of the text, 0 takes the place of the missing half and fails the range
            // test below, so a cut-off pair is refused as well.
            const char32_t low = i + 1 < bytes.size() / 2 ? unit(i + 1) : 0;
            if (low < 0xDC00 || low > 0xDFFF) {
                return std::nullopt;
            }
            // For the pair D83D DE00 this is 0x10000 + 0xF400 + 0x200 = 0x1F600.
            value = 0x10000 + ((value - 0xD800) << 10) + (low - 0xDC00);
            ++i;
        }
        appendUtf8(text, value);
    }
    return text;
}

// The result is a view into `text`; a string of blanks alone gives an empty one.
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

    // Expects a trimmed, non-empty line. Control characters are looked for first, so no later step
    // handles a line that holds a forbidden one.
    std::variant<ScriptCommand, std::string> parse(std::string_view line) const {
        if (const auto problem = controlCharacter(line)) {
            return *problem;
        }
        if (encoding_ == ScriptEncoding::utf8 && !isUtf8(line)) {
            return "die Zeile ist kein gültiges UTF-8, obwohl das Skript mit einer UTF-8-Kennung (BOM) "
                   "beginnt";
        }
        // Without a blank the whole line is the word, which is how -save and -close arrive. A
        // quote straight after the keyword belongs to the word, so `-open"a"` is an unknown
        // command.
        const auto wordEnd = std::min(line.find_first_of(blanks), line.size());
        const std::string_view word = line.substr(0, wordEnd);
        const std::string_view rest = trimmed(line.substr(wordEnd));
        for (const Keyword& keyword : keywords) {
            if (word != keyword.text) {
                continue;
            }
            return command(keyword, rest);
        }
        return "unbekannter Befehl „" + shown(word) +
               "“ (bekannt sind -open, -import, -export, -delete, -save und -close)";
    }

private:
    // A tab is a blank between words; anywhere else, and every other control character anywhere, is an
    // error. `line` is already trimmed.
    static std::optional<std::string> controlCharacter(std::string_view line) {
        bool quoted = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const auto byte = static_cast<unsigned char>(line[i]);
            // Flips at each quote. The closing quote has already switched it off when a tab after
            // it is tested.
            quoted = quoted != (byte == '"');
            if (byte >= 0x20 || (byte == '\t' && !quoted)) {
                continue;
            }
            // The code takes four characters and the terminator, so 8 bytes are enough.
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X", byte);
            return std::string("Steuerzeichen ") + code + " an Stelle " + std::to_string(i + 1) +
                   " der Zeile; Pfade und Befehle dürfen keine Steuerzeichen enthalten";
        }
        return std::nullopt;
    }

    // Script text is in the system's code page or UTF-8; messages are UTF-8.
    std::string shown(std::string_view scriptText) const {
        return shownExcerpt(displayText(pathFromScriptText(scriptText, encoding_)), longestShownWord);
    }

    // Takes the arguments off the front of its own copy of `rest`, name before path. For `"a" "b"`
    // the first call of quoted returns a and leaves ` "b"`, the second returns b and leaves
    // nothing; whatever is left after that is an error.
    std::variant<ScriptCommand, std::string> command(const Keyword& keyword, std::string_view rest) const {
        ScriptCommand command{keyword.kind, {}, {}};
        if (keyword.arguments == Arguments::name || keyword.arguments == Arguments::nameAndPath) {
            auto name = quoted(keyword, rest, nameWords);
            if (const auto* problem = std::get_if<std::string>(&name)) {
                return *problem;
            }
            // Goes through a path only to be converted from the script's encoding to UTF-8.
            command.name = displayText(pathFromScriptText(std::get<std::string_view>(name), encoding_));
        }
        if (keyword.arguments == Arguments::path || keyword.arguments == Arguments::nameAndPath) {
            auto path = quoted(keyword, rest, pathWords);
            if (const auto* problem = std::get_if<std::string>(&path)) {
                return *problem;
            }
            command.path = pathFromScriptText(std::get<std::string_view>(path), encoding_);
        }
        if (!trimmed(rest).empty()) {
            if (keyword.arguments == Arguments::none) {
                return std::string(keyword.text) +
                       " erwartet keine weiteren Angaben, gefunden: " + shown(rest);
            }
            return "unerwarteter Text nach dem schließenden Anführungszeichen: " + shown(rest);
        }
        return command;
    }

    // The next argument in double quotes, taken off the front of `rest`.
    std::variant<std::string_view, std::string> quoted(const Keyword& keyword, std::string_view& rest,
                                                       const ArgumentWords& words) const {
        const std::string usage = ", erwartet wird " + std::string(keyword.usage);
        rest = trimmed(rest);
        if (rest.empty()) {
            return std::string(words.nominative) + " fehlt" + usage;
        }
        if (rest.front() != '"') {
            return "Anführungszeichen fehlt vor " + std::string(words.dative) + usage;
        }
        const auto closing = rest.find('"', 1);
        if (closing == std::string_view::npos) {
            return "schließendes Anführungszeichen fehlt nach " + std::string(words.dative);
        }
        const std::string_view argument = rest.substr(1, closing - 1);
        if (argument.empty()) {
            return "leerer " + std::string(words.nominative) + " in den Anführungszeichen";
        }
        rest = rest.substr(closing + 1);
        return argument;
    }

    ScriptEncoding encoding_;
};

} // namespace

Script parseScript(std::string_view text) {
    ScriptEncoding encoding = ScriptEncoding::ansi;
    // Owns the converted text that `text` points into below, so it has to live as long as the loop
    // does.
    std::optional<std::string> decoded;
    if (text.starts_with(byteOrderMark)) {
        text.remove_prefix(byteOrderMark.size());
        encoding = ScriptEncoding::utf8;
    } else if (text.starts_with(littleEndianMark) || text.starts_with(bigEndianMark)) {
        decoded = utf8FromUtf16(text.substr(2), text.starts_with(bigEndianMark));
        if (!decoded) {
            return {{},
                    "das Skript beginnt mit der Kennung von UTF-16, ist aber kein sauberes UTF-16 (eine "
                    "ungerade Zahl von Bytes oder ein halbes Ersatzzeichenpaar); speichere es im Editor als "
                    "„ANSI“ oder „UTF-8“ und starte es noch einmal"};
        }
        text = *decoded;
        encoding = ScriptEncoding::utf8;
    }
    const LineParser parser(encoding);
    Script script;
    std::vector<ScriptLine>& lines = script.lines;
    std::size_t number = 0;
    while (!text.empty()) {
        // CR LF, LF and CR alone each end a line.
        const auto end = std::min(text.find_first_of("\r\n"), text.size());
        std::string_view line = text.substr(0, end);
        // The last line may have no ending; then nothing is skipped beyond it. For CR LF, `end`
        // stands on the CR and both bytes are dropped, so the pair does not count as an extra
        // blank line.
        std::size_t ending = end < text.size() ? 1 : 0;
        if (text.substr(end).starts_with("\r\n")) {
            ending = 2;
        }
        text.remove_prefix(end + ending);
        // Counted before the blank test, so a -save that follows one command and one blank line is
        // number 3, as an editor shows it.
        ++number;
        line = trimmed(line);
        if (!line.empty()) {
            lines.push_back({number, parser.parse(line)});
        }
    }
    return script;
}

} // namespace velmora::imgarchive
