// The log file on disk: a run's lines in UTF-8, the run before kept beside it and no older one, a run's
// size bounded, and a folder that cannot be written, a rotation that fails or a disk that fills costs
// nothing but (part of) the file: the program goes on and every line still reaches the debugger output.

#include "platform/win32/kernel_handle.h"
#include "ui/win32/file_diagnostic_log.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The lines the debugger output receives, caught where a debugger catches them: the system raises each
// as an exception that vectored handlers see first. Only its ANSI form is kept (the wide one, where the
// system raises it too, comes first with the same text), so the lines to look for are plain ASCII.
class DebuggerOutput {
public:
    DebuggerOutput()
        : handler_(AddVectoredExceptionHandler(1, &DebuggerOutput::caught)) {
        current_ = this;
    }
    ~DebuggerOutput() {
        RemoveVectoredExceptionHandler(handler_);
        current_ = nullptr;
    }
    DebuggerOutput(const DebuggerOutput&) = delete;
    DebuggerOutput& operator=(const DebuggerOutput&) = delete;

    bool installed() const { return handler_ != nullptr; }
    // The index of the first line holding `part`, or the number of lines.
    std::size_t find(const std::string& part) const {
        return static_cast<std::size_t>(
            std::find_if(lines.begin(), lines.end(),
                         [&](const std::string& line) { return contains(line, part); }) -
            lines.begin());
    }
    bool has(const std::string& part) const { return find(part) < lines.size(); }

    std::vector<std::string> lines;

private:
    static LONG CALLBACK caught(EXCEPTION_POINTERS* exception) {
        const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
        if (current_ != nullptr && record.ExceptionCode == DBG_PRINTEXCEPTION_C &&
            record.NumberParameters >= 2)
            current_->lines.emplace_back(reinterpret_cast<const char*>(record.ExceptionInformation[1]));
        return EXCEPTION_CONTINUE_SEARCH;
    }

    static inline DebuggerOutput* current_ = nullptr; // the handler has no context of its own
    void* handler_;
};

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
    DebuggerOutput debugger;
    ASSERT_TRUE(debugger.installed());
    {
        // A name the file system refuses.
        FileDiagnosticLog log((folder / "a|b").wstring());
        log.write("erste Zeile ohne Datei");
        log.write("zweite Zeile ohne Datei");
    }
    // The reason there is no file, then every line as before.
    ASSERT_EQ(debugger.lines.size(), 3u);
    EXPECT_TRUE(contains(debugger.lines[0], "Velmora.log") &&
                contains(debugger.lines[0], "sich nicht anlegen (Code "))
        << debugger.lines[0];
    EXPECT_TRUE(debugger.lines[1].ends_with(" erste Zeile ohne Datei")) << debugger.lines[1];
    EXPECT_TRUE(debugger.lines[2].ends_with(" zweite Zeile ohne Datei")) << debugger.lines[2];
    EXPECT_FALSE(std::filesystem::exists(folder)) << "nothing made anywhere else";
}

// The run before is kept open by another program that lets nobody replace it: this run's file starts
// anew with the reason, the one before stays as it was.
TEST_F(FileDiagnosticLogTest, ARotationThatFailsLeavesTheRunBeforeAndSaysWhyInTheNewFile) {
    run("vorletzter Lauf");
    run("letzter Lauf");
    const std::filesystem::path previous = folder / "Velmora.vorher.log";
    const std::string kept = contentOf(previous);
    ASSERT_TRUE(contains(kept, "vorletzter Lauf")) << kept;
    DebuggerOutput debugger;
    {
        const platform::KernelHandle holder(CreateFileW(previous.wstring().c_str(), GENERIC_READ,
                                                        FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                                        FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(holder) << GetLastError();
        run("dieser Lauf");
    }
    const std::string current = contentOf(folder / "Velmora.log");
    EXPECT_TRUE(current.starts_with("\xEF\xBB\xBF")) << current;
    EXPECT_TRUE(
        contains(current, "Systemfehler: MoveFileExW (das Protokoll des letzten Laufs behalten), Code "))
        << current;
    EXPECT_TRUE(contains(current, " dieser Lauf\r\n")) << current;
    EXPECT_FALSE(contains(current, "letzter Lauf")) << "replaced: still no more than two runs on disk";
    EXPECT_EQ(contentOf(previous), kept);
    EXPECT_LT(debugger.find("MoveFileExW"), debugger.find("dieser Lauf"));
    EXPECT_TRUE(debugger.has("dieser Lauf"));
}

// The small drive that diagnostic_log_full_disk.sh mounts, nearly full: the file takes what fits and
// is given up at the first write that fails; every line, the ones after it too, reaches the debugger.
TEST(FileDiagnosticLogFullDiskTest, AWriteThatFailsEndsTheFileAndTheLinesGoOnToTheDebugger) {
    const char* drive = std::getenv("VELMORA_SMALL_DRIVE");
    if (drive == nullptr)
        GTEST_SKIP() << "runs in diagnostic_log_full_disk.sh, on a small file system of its own";
    const std::filesystem::path folder = std::filesystem::path(drive) / "Velmora";
    ULARGE_INTEGER free{};
    ASSERT_TRUE(GetDiskFreeSpaceExW(std::filesystem::path(drive).wstring().c_str(), &free, nullptr, nullptr));
    const std::string line(100, 'z');
    const int lines = static_cast<int>(free.QuadPart / line.size()) + 10; // more than fits
    DebuggerOutput debugger;
    {
        FileDiagnosticLog log(folder.wstring());
        for (int k = 1; k <= lines; ++k)
            log.write("Zeile " + std::to_string(k) + " " + line);
        log.write("nach dem vollen Datentraeger");
    }
    const std::string content = contentOf(folder / "Velmora.log");
    EXPECT_TRUE(content.starts_with("\xEF\xBB\xBF"));
    EXPECT_TRUE(contains(content, " Zeile 1 " + line + "\r\n")) << "what fitted is kept";
    EXPECT_LE(content.size(), free.QuadPart);
    EXPECT_FALSE(contains(content, " Zeile " + std::to_string(lines) + " "));
    EXPECT_FALSE(contains(content, "nach dem vollen Datentraeger"));
    EXPECT_TRUE(debugger.has("Zeile " + std::to_string(lines) + " "));
    EXPECT_TRUE(debugger.has("nach dem vollen Datentraeger"));
    std::filesystem::remove_all(folder);
}

TEST(FileDiagnosticLogFolderTest, TheLogLivesInThePlayersLocalApplicationData) {
    wchar_t expected[MAX_PATH] = {};
    ASSERT_GT(GetEnvironmentVariableW(L"LOCALAPPDATA", expected, MAX_PATH), 0u);
    EXPECT_EQ(FileDiagnosticLog::playerFolder(), std::wstring(expected) + L"\\Velmora");
}

} // namespace
} // namespace velmora::ui::win32
