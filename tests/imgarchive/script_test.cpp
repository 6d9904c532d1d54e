// Reading the installer's script: the commands it gives, in order, and a reason for every line that
// gives none. Paths are taken literally; no path with a control character in it comes out.

#include "imgarchive/script.h"
#include "tests/imgarchive/archive_builder.h"

#include <gmock/gmock.h>

using namespace std::string_literals;

namespace velmora::imgarchive {
namespace {

// A line as the test expects it: "open <path>", "import <path>", "save", "close", or "error: <fragment>".
std::string described(const ScriptLine& line) {
    const std::string number = std::to_string(line.number) + " ";
    // A line holds either a reason or a command. Testing for the reason first means that std::get
    // below is reached only when there is none.
    if (const auto* reason = std::get_if<std::string>(&line.command)) {
        return number + "error: " + *reason;
    }
    const auto& command = std::get<ScriptCommand>(line.command);
    // There is no default branch, so a compiler can warn when a new CommandKind is not described
    // here.
    switch (command.kind) {
    case CommandKind::open:
        return number + "open " + command.path.string();
    case CommandKind::import:
        return number + "import " + command.path.string();
    case CommandKind::exportEntry:
        // Both arguments are printed in a fixed order, so a parser that swapped name and path
        // would fail the row.
        return number + "export " + command.name + " to " + command.path.string();
    case CommandKind::removeEntry:
        return number + "delete " + command.name;
    case CommandKind::save:
        return number + "save";
    case CommandKind::close:
        return number + "close";
    }
    // Reached only by a value outside the cases above. The bare number then matches no expected
    // line, as each of those goes on with a word.
    return number;
}

struct ScriptCase {
    const char* what;
    // A std::string because some rows contain NUL bytes. Those rows use the s suffix on their
    // literals; a plain literal would be cut at the first NUL when converted, and the row would
    // test a shorter script.
    std::string text;
    std::vector<std::string> expected; // an "error: " line matches when the reason starts with the rest
};

// Names the row in GoogleTest's output instead of dumping its bytes; it has to stay in the
// namespace of ScriptCase to be found.
void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.what;
}

class ScriptTest : public ::testing::TestWithParam<ScriptCase> {};

// `text` as a UTF-16 script with its byte-order mark.
std::string utf16(std::string_view text, bool bigEndian) {
    // Here `testing` is velmora::imgarchive::testing, the project's own helpers. GoogleTest's
    // namespace has to be written with leading colons throughout this file.
    const Bytes bytes = testing::utf16WithMark(text, bigEndian);
    // Copies byte by byte with an explicit length, so the zero bytes that UTF-16 has beside every
    // ASCII character survive.
    return std::string(bytes.begin(), bytes.end());
}

// Parses the row's text, turns each resulting line into a description and compares the two lists
// position by position. Order, line numbers and the absence of surplus lines are thus all checked.
TEST_P(ScriptTest, GivesTheCommandsOrTheReasons) {
    // The script's refusal is not looked at here. A refused script has no lines, so a row that
    // expects some fails at the size check below.
    const std::vector<ScriptLine> lines = parseScript(GetParam().text).lines;
    std::vector<std::string> actual;
    for (const ScriptLine& line : lines) {
        actual.push_back(described(line));
    }
    // Must stop the test on a difference, because the loop indexes both lists with the same i.
    ASSERT_EQ(actual.size(), GetParam().expected.size()) << ::testing::PrintToString(actual);
    for (std::size_t i = 0; i < actual.size(); ++i) {
        // Only the start has to match, which lets a row leave out the rest of a long message. "1
        // error: Steuerzeichen 0x00" is enough where the position in the line does not matter.
        EXPECT_TRUE(actual[i].starts_with(GetParam().expected[i])) << actual[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptTest,
    ::testing::Values(
        ScriptCase{
            "CR LF, as the installer writes it",
            "-open \"D:\\Spiele\\SA\\models\\gta3.img\"\r\n-import \"C:\\neu\\textures\\a.txd\"\r\n-save\r\n-"
            "close\r\n",
            {"1 open D:\\Spiele\\SA\\models\\gta3.img", "2 import C:\\neu\\textures\\a.txd", "3 save",
             "4 close"}},
        ScriptCase{"LF only, blank lines and spaces, no line end at the end",
                   "\n  -open   \"a b.img\"  \n\n\t-save\n-close",
                   {"2 open a b.img", "4 save", "5 close"}},
        ScriptCase{"empty script", "", {}}, ScriptCase{"only blank lines", "\r\n \r\n\t\n", {}},
        ScriptCase{
            "unknown command",
            "-open \"x.img\"\n-remove \"a.dff\"\nopen\n",
            {"1 open x.img", "2 error: unbekannter Befehl „-remove“", "3 error: unbekannter Befehl „open“"}},
        ScriptCase{"export and delete, as the installer writes them",
                   "-export \"androm.dff\" \"D:\\SA\\Velmora-Sicherung\\androm.dff\"\r\n"
                   "-delete \"AT400.TXD\"\r\n\t-export\t\"a.txd\"\t\"b c.txd\"\t\r\n",
                   {"1 export androm.dff to D:\\SA\\Velmora-Sicherung\\androm.dff", "2 delete AT400.TXD",
                    "3 export a.txd to b c.txd"}},
        ScriptCase{"export and delete with arguments missing, unquoted, empty or too many",
                   "-export \"a.dff\"\n-export a.dff \"b\"\n-export \"a.dff\" b\n-delete\n-delete \"\"\n"
                   "-delete \"a.dff\" \"b\"\n-export \"a.dff\" \"b\" \"c\"\n-export \"a.dff\" \"b\n",
                   {"1 error: Pfad fehlt, erwartet wird -export \"<Name>\" \"<Pfad>\"",
                    "2 error: Anführungszeichen fehlt vor dem Namen",
                    "3 error: Anführungszeichen fehlt vor dem Pfad",
                    "4 error: Name fehlt, erwartet wird -delete \"<Name>\"",
                    "5 error: leerer Name in den Anführungszeichen",
                    "6 error: unerwarteter Text nach dem schließenden Anführungszeichen",
                    "7 error: unerwarteter Text nach dem schließenden Anführungszeichen",
                    "8 error: schließendes Anführungszeichen fehlt nach dem Pfad"}},
        // A tab inside the second quoted argument is part of a path, not a blank.
        ScriptCase{"control characters in either argument of -export",
                   "-export \"a\tb.dff\" \"c.dff\"\n-export \"a.dff\" \"c\td.dff\"\n-delete \"a\x01.dff\"\n",
                   {"1 error: Steuerzeichen 0x09", "2 error: Steuerzeichen 0x09 an Stelle 19",
                    "3 error: Steuerzeichen 0x01"}},
        ScriptCase{"keywords are exact", "-SAVE\n", {"1 error: unbekannter Befehl „-SAVE“"}},
        ScriptCase{"missing quotes",
                   "-import C:\\a.dff\n-import \"C:\\a.dff\n-import\n-open \"\"\n",
                   {"1 error: Anführungszeichen fehlt vor dem Pfad",
                    "2 error: schließendes Anführungszeichen fehlt", "3 error: Pfad fehlt",
                    "4 error: leerer Pfad"}},
        ScriptCase{"text after the path or after a command without one",
                   "-import \"a.dff\" \"b.dff\"\n-save now\n",
                   {"1 error: unerwarteter Text nach dem schließenden Anführungszeichen",
                    "2 error: -save erwartet keine weiteren Angaben"}},
        // Reproducers: the NUL stayed in the path, and the system stopped at it.
        ScriptCase{"a NUL inside the quotes of -open",
                   "-open \"D:\\SA\\models\\gta3.img\0\"\r\n-close\r\n"s,
                   {"1 error: Steuerzeichen 0x00 an Stelle 29 der Zeile", "2 close"}},
        ScriptCase{"a NUL inside the path of -import",
                   "-import \"C:\\mod\\real.dff\0/obj00001.txd\"\r\n-save\r\n"s,
                   {"1 error: Steuerzeichen 0x00", "2 save"}},
        ScriptCase{"other control characters in a path or after a command",
                   "-import \"a\x1b[2J.dff\"\n-import \"a\tb.dff\"\n-save\x01\n\x7f-close\n",
                   {"1 error: Steuerzeichen 0x1B an Stelle 11", "2 error: Steuerzeichen 0x09",
                    "3 error: Steuerzeichen 0x01", "4 error: unbekannter Befehl"}},
        ScriptCase{"tabs between words are blanks", "\t-import\t\"a b.dff\"\t\n", {"1 import a b.dff"}},
        // Reproducers: the BOM was read as part of the first command, CR alone ended nothing.
        ScriptCase{"a UTF-8 byte-order mark",
                   "\xEF\xBB\xBF-open \"D:\\Spiele\\gta3.img\"\r\n-save\r\n",
                   {"1 open D:\\Spiele\\gta3.img", "2 save"}},
        ScriptCase{"a byte-order mark only at the start",
                   "-save\r\n\xEF\xBB\xBF-close\r\n",
                   {"1 save", "2 error: unbekannter Befehl"}},
        ScriptCase{"after a byte-order mark the text must be UTF-8",
                   "\xEF\xBB\xBF-open \"D:\\Stra\xDF"
                   "e\\gta3.img\"\r\n-import \"D:\\Stra\xC3\x9F"
                   "e\\a.dff\"\r\n",
                   {"1 error: die Zeile ist kein gültiges UTF-8", "2 import D:\\Stra\xC3\x9F"
                                                                  "e\\a.dff"}},
        // Reproducers: every line of a UTF-16 script failed with "Steuerzeichen 0x00".
        ScriptCase{"UTF-16, little endian, with its mark",
                   utf16("-open \"D:\\Stra\xC3\x9F"
                         "e\\gta3.img\"\r\n-save\r\n",
                         false),
                   {"1 open D:\\Stra\xC3\x9F"
                    "e\\gta3.img",
                    "2 save"}},
        ScriptCase{"UTF-16, big endian, with its mark",
                   utf16("-import \"a.dff\"\n-close", true),
                   {"1 import a.dff", "2 close"}},
        ScriptCase{"UTF-16 with a NUL in a path",
                   utf16("-import \"a.dff", false) + std::string(2, '\0') + utf16("\"", false).substr(2),
                   {"1 error: Steuerzeichen 0x00"}},
        // Reproducers: the second mark, an override character and a word of 1 MB were echoed as they were.
        ScriptCase{"a second byte-order mark is shown escaped",
                   "\xEF\xBB\xBF\xEF\xBB\xBF-open \"x.img\"\r\n",
                   {"1 error: unbekannter Befehl „\\xEF\\xBB\\xBF-open“"}},
        ScriptCase{"a direction override is shown escaped",
                   "\xEF\xBB\xBF-import \"a.dff\" \xE2\x80\xAE"
                   "fdp.exe\r\n",
                   {"1 error: unerwarteter Text nach dem schließenden Anführungszeichen:  \\xE2\\x80\\xAE"
                    "fdp.exe"}},
        ScriptCase{"a word of 1 MB is cut in the echo",
                   std::string(1 << 20, 'x') + "\n",
                   {"1 error: unbekannter Befehl „" + std::string(40, 'x') + "… (1048576 Bytes)“ (bekannt"}},
        ScriptCase{"CR alone ends a line",
                   "-open \"x.img\"\r-save\r\r-close\r",
                   {"1 open x.img", "2 save", "4 close"}},
        ScriptCase{"CR LF, LF and CR mixed",
                   "-save\r\n-save\n-save\r-save\r\r\n-close",
                   {"1 save", "2 save", "3 save", "4 save", "6 close"}}));

// Broken encoding is treated differently from a bad command: the script as a whole is refused with
// one message, instead of each line getting a reason of its own.
TEST(ScriptEncodingTest, UtfSixteenThatIsNotCleanIsRefusedOnceSayingHowToSaveIt) {
    // Two ways to be broken. The first text has a single byte left over after its last 16-bit
    // unit; the second ends in D8 00, a high surrogate with no partner. The s suffix keeps the 00
    // byte of that pair; without it only D8 would be appended and the second text would merely
    // repeat the odd length of the first.
    for (const std::string& text : {utf16("-save\r\n", false) + "x", utf16("-save", true) + "\xD8\x00"s}) {
        const Script script = parseScript(text);
        // Both texts begin with a readable -save, yet it must not come out: nothing of a damaged
        // script may be run.
        EXPECT_TRUE(script.lines.empty());
        // The message has to name the encoding that was found and the two the user can save in
        // instead. Only these fragments are fixed, so the wording around them can change.
        EXPECT_THAT(script.refusal, ::testing::AllOf(::testing::HasSubstr("UTF-16"),
                                                     ::testing::HasSubstr("als „ANSI“ oder „UTF-8“")));
    }
}

} // namespace
} // namespace velmora::imgarchive
