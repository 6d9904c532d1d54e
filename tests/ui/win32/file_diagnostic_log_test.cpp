// The log file on disk: a run's lines in UTF-8, the run before kept beside it and no older one, a run's
// size bounded, and a folder that cannot be written costs nothing but the file.

#include "ui/win32/file_diagnostic_log.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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

// A worker logs its steps while the window thread logs its own: every line whole, none lost.
TEST_F(FileDiagnosticLogTest, LinesOfSeveralThreadsStayWhole) {
    constexpr int threads = 4;
    constexpr int linesEach = 300;
    {
        FileDiagnosticLog log(folder.wstring());
        std::vector<std::thread> writers;
        for (int t = 0; t < threads; ++t)
            writers.emplace_back([&log, t] {
                for (int n = 0; n < linesEach; ++n)
                    log.write("Faden " + std::to_string(t) + " Zeile " + std::to_string(n) + " Ende");
            });
        for (std::thread& writer : writers)
            writer.join();
    }
    std::istringstream content(contentOf(folder / "Velmora.log").substr(3));
    std::vector<int> next(threads, 0);
    int lines = 0;
    for (std::string line; std::getline(content, line); ++lines) {
        int thread = -1;
        int number = -1;
        char end[8] = {};
        // "YYYY-MM-DD hh:mm:ss.mmm Faden <t> Zeile <n> Ende\r"
        ASSERT_EQ(std::sscanf(line.c_str() + 24, "Faden %d Zeile %d %4s", &thread, &number, end), 3) << line;
        ASSERT_TRUE(thread >= 0 && thread < threads) << line;
        EXPECT_EQ(number, next[static_cast<std::size_t>(thread)]++) << "each thread's lines in its order";
        EXPECT_STREQ(end, "Ende");
        EXPECT_TRUE(line.ends_with("Ende\r")) << line;
    }
    EXPECT_EQ(lines, threads * linesEach);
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
