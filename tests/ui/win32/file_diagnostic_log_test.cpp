// The log file on disk: a run's lines in UTF-8, the run before kept beside it and no older one, a run's
// size bounded, and a folder that cannot be written costs nothing but the file.

#include "ui/win32/file_diagnostic_log.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace velmora::ui::win32 {
namespace {

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct FileDiagnosticLogTest : ::testing::Test {
    void SetUp() override {
        wchar_t temp[MAX_PATH] = {};
        ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
        folder = std::filesystem::path(temp) / "VelmoraLogTest";
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void run(const std::string& line) { FileDiagnosticLog(folder.wstring()).write(line); }

    std::filesystem::path folder;
};

TEST_F(FileDiagnosticLogTest, KeepsThisRunAndTheOneBefore) {
    run("erster Lauf");
    run("zweiter Lauf");
    run("dritter Lauf: Größe");
    const std::string current = contentOf(folder / "Velmora.log");
    const std::string previous = contentOf(folder / "Velmora.vorher.log");
    EXPECT_TRUE(current.starts_with("\xEF\xBB\xBF")) << "marked as UTF-8 for Windows editors";
    EXPECT_TRUE(current.ends_with(" dritter Lauf: Größe\r\n")) << current;
    EXPECT_NE(previous.find("zweiter Lauf"), std::string::npos) << previous;
    EXPECT_EQ(current.find("erster"), std::string::npos);
    EXPECT_EQ(previous.find("erster"), std::string::npos) << "never more than two runs";
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 2);
}

TEST_F(FileDiagnosticLogTest, EachLineIsInTheFileAsSoonAsItIsWritten) {
    FileDiagnosticLog log(folder.wstring());
    log.write("Start");
    EXPECT_NE(contentOf(folder / "Velmora.log").find("Start\r\n"), std::string::npos);
}

TEST_F(FileDiagnosticLogTest, ARunThatWritesTooMuchEndsWithANoteAndStaysBounded) {
    FileDiagnosticLog log(folder.wstring());
    const std::string line(1000, 'x');
    for (std::uint64_t written = 0; written < 2 * FileDiagnosticLog::maxBytes; written += line.size())
        log.write(line);
    const std::string content = contentOf(folder / "Velmora.log");
    EXPECT_LE(content.size(), FileDiagnosticLog::maxBytes + 200);
    EXPECT_TRUE(content.ends_with("Das Protokoll ist voll; weitere Zeilen gehen nur an den Debugger.\r\n"));
}

TEST_F(FileDiagnosticLogTest, AFolderThatCannotBeMadeLosesOnlyTheFile) {
    // A name the file system refuses.
    FileDiagnosticLog log((folder / "a|b").wstring());
    log.write("geht nirgendwohin");
    EXPECT_FALSE(std::filesystem::exists(folder / "a|b"));
}

TEST(FileDiagnosticLogFolderTest, TheLogLivesInThePlayersLocalApplicationData) {
    wchar_t expected[MAX_PATH] = {};
    ASSERT_GT(GetEnvironmentVariableW(L"LOCALAPPDATA", expected, MAX_PATH), 0u);
    EXPECT_EQ(FileDiagnosticLog::playerFolder(), std::wstring(expected) + L"\\Velmora");
}

} // namespace
} // namespace velmora::ui::win32
