// Reading the installer's script: the commands it gives, in order, and a reason for every line that
// gives none. Paths are taken literally.

#include "imgarchive/script.h"

#include <gtest/gtest.h>

namespace velmora::imgarchive {
namespace {

// A line as the test expects it: "open <path>", "import <path>", "save", "close", or "error: <fragment>".
std::string described(const ScriptLine& line) {
    const std::string number = std::to_string(line.number) + " ";
    if (const auto* reason = std::get_if<std::string>(&line.command)) {
        return number + "error: " + *reason;
    }
    const auto& command = std::get<ScriptCommand>(line.command);
    switch (command.kind) {
    case CommandKind::open:
        return number + "open " + command.path.string();
    case CommandKind::import:
        return number + "import " + command.path.string();
    case CommandKind::save:
        return number + "save";
    case CommandKind::close:
        return number + "close";
    }
    return number;
}

struct ScriptCase {
    const char* what;
    std::string text;
    std::vector<std::string> expected; // an "error: " line matches when the reason starts with the rest
};

void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.what;
}

class ScriptTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptTest, GivesTheCommandsOrTheReasons) {
    const std::vector<ScriptLine> lines = parseScript(GetParam().text);
    std::vector<std::string> actual;
    for (const ScriptLine& line : lines) {
        actual.push_back(described(line));
    }
    ASSERT_EQ(actual.size(), GetParam().expected.size()) << ::testing::PrintToString(actual);
    for (std::size_t i = 0; i < actual.size(); ++i) {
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
            "-open \"x.img\"\n-delete \"a.dff\"\nopen\n",
            {"1 open x.img", "2 error: unbekannter Befehl „-delete“", "3 error: unbekannter Befehl „open“"}},
        ScriptCase{"keywords are exact", "-SAVE\n", {"1 error: unbekannter Befehl „-SAVE“"}},
        ScriptCase{"missing quotes",
                   "-import C:\\a.dff\n-import \"C:\\a.dff\n-import\n-open \"\"\n",
                   {"1 error: Anführungszeichen fehlt vor dem Pfad",
                    "2 error: schließendes Anführungszeichen fehlt", "3 error: Pfad fehlt",
                    "4 error: leerer Pfad"}},
        ScriptCase{"text after the path or after a command without one",
                   "-import \"a.dff\" \"b.dff\"\n-save now\n",
                   {"1 error: unerwarteter Text nach dem schließenden Anführungszeichen",
                    "2 error: -save erwartet keine weiteren Angaben"}}));

} // namespace
} // namespace velmora::imgarchive
