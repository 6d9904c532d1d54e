// The contract between the archive tool and the installer: the real SparkCS runs the script the
// installer writes, on a real folder, and its real result goes to the installer's completion. No line of
// the tool is typed here, so rewording one of its messages cannot change the installer's verdict
// unnoticed.

#include "installation/archive_script.h"
#include "installation/completion.h"
#include "installation/game_folder.h"
#include "platform/archive_tool_result.h"
#include "platform/fake/fake_text_encoding.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace velmora::install {
namespace {

// A version 2 archive of one entry, a.dff, in its second sector.
std::string archiveOfOneEntry() {
    std::string bytes(2 * 2048, '\0');
    bytes.replace(0, 4, "VER2");
    bytes[4] = 1;  // one record
    bytes[8] = 1;  // at sector 1
    bytes[12] = 1; // one sector long
    bytes.replace(16, 5, "a.dff");
    return bytes;
}

struct Run {
    const char* what;
    std::vector<std::string> files;   // files of 100 bytes in the folder
    std::vector<std::string> imports; // files the script imports
    bool archive;
    std::vector<InstallFailure> expected; // "@" in a reason stands for the folder
};

void PrintTo(const Run& c, std::ostream* os) {
    *os << c.what;
}

class ArchiveToolContractTest : public ::testing::TestWithParam<Run> {
protected:
    ArchiveToolContractTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-contract-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
    }
    ~ArchiveToolContractTest() override { std::filesystem::remove_all(folder); }

    void write(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::filesystem::path folder;
};

TEST_P(ArchiveToolContractTest, TheInstallerJudgesTheToolsRealResult) {
    // The installer's script names "<game>models\gta3.img"; natively a backslash is part of the name.
    const std::string game = folder.string() + "/";
    if (GetParam().archive)
        write(game + "models\\gta3.img", archiveOfOneEntry());
    std::vector<std::string> lines;
    for (const std::string& name : GetParam().files)
        write(folder / name, std::string(100, 'x'));
    for (const std::string& name : GetParam().imports)
        lines.push_back(ImportLine((folder / name).string()));
    platform::FakeTextEncoding encoding;
    const ArchiveScript script = BuildArchiveScript(encoding, GameFolder(game), lines);
    ASSERT_TRUE(script.ok) << script.error;
    write(folder / "script.txt", script.bytes);

    const std::string command =
        "'" VELMORA_SPARKCS "' -script '" + (folder / "script.txt").string() + "' > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    const std::string logPath = (folder / "script.log").string();
    const auto result = platform::ParseToolResult(read(platform::ToolResultPathFor(logPath)));
    ASSERT_TRUE(result.has_value());

    const ToolRun tool{ToolState::ended, static_cast<std::uint32_t>(WEXITSTATUS(status)), {}};
    std::vector<InstallFailure> expected = GetParam().expected;
    for (InstallFailure& failure : expected) {
        if (const auto at = failure.reason.find('@'); at != std::string::npos)
            failure.reason.replace(at, 1, folder.string());
    }
    EXPECT_EQ(InstallationFailures({}, tool, result, logPath), expected);
}

const std::string notFound =
    "Datei oder Ordner nicht gefunden (Datei nicht gefunden, Fehler " + std::to_string(ENOENT) + ")";

INSTANTIATE_TEST_SUITE_P(
    Table, ArchiveToolContractTest,
    ::testing::Values(Run{"all well", {"b.dff", "a.dff"}, {"b.dff", "a.dff"}, true, {}},
                      Run{"a file missing",
                          {"b.dff"},
                          {"b.dff", "c.txd"},
                          true,
                          {{"SparkCS.exe, Zeile 3", "c.txd: " + notFound}}},
                      Run{"a name the game reads as another",
                          {"b.dff.bak"},
                          {"b.dff.bak"},
                          true,
                          {{"SparkCS.exe, Zeile 2", "b.dff.bak: von SparkCS abgelehnt"}}},
                      Run{"no archive: one reason",
                          {"b.dff"},
                          {"b.dff"},
                          false,
                          // The name as the tool shows it: its backslash escaped.
                          {{"SparkCS.exe, Zeile 1",
                            "models\\\\gta3.img: " + notFound +
                                ". Deshalb wurde nichts in gta3.img eingetragen, das Archiv ist "
                                "unverändert"}}}));

} // namespace
} // namespace velmora::install
