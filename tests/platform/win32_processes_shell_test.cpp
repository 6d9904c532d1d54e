// Starting programs through the shell and finding them in the process snapshot, on the real system,
// with the stand-in game.

#include "platform/file_system_reasons.h"
#include "platform/win32/wide_string.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_processes.h"
#include "platform/win32/win32_shell.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace velmora::platform {
namespace {

// CMake names the programs by their host paths; Wine reaches the host's root through drive Z:.
std::string windowsPath(std::string hostPath) {
    // A host path such as /build/game.exe becomes Z:\build\game.exe. A path that already has a
    // drive letter only gets its slashes turned.
    if (hostPath.starts_with("/"))
        hostPath = "Z:" + hostPath;
    std::replace(hostPath.begin(), hostPath.end(), '/', '\\');
    return hostPath;
}

// Polls until the program has ended, for at most `limit`.
ProcessState waitForEnd(StartedProcess& process, std::chrono::seconds limit) {
    // The steady clock is not moved when the system time is set, so the limit holds.
    const auto until = std::chrono::steady_clock::now() + limit;
    ProcessState state = process.state();
    // The state was already asked once, so a program that has ended returns without a sleep. At
    // the limit the state still says running, and the caller's check fails instead of the test
    // hanging.
    while (state.running && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        state = process.state();
    }
    return state;
}

TEST(Win32ShellTest, StartsAProgramAndTellsItsExitCode) {
    Win32Shell shell;
    StartOutcome outcome = shell.start({.program = windowsPath(VELMORA_QUITTING_GAME),
                                        .parameters = "7",
                                        .workingFolder = {},
                                        .ownerWindow = 0});
    ASSERT_TRUE(outcome.started) << outcome.reason;
    ASSERT_NE(outcome.process, nullptr);
    const ProcessState state = waitForEnd(*outcome.process, std::chrono::seconds(30));
    EXPECT_FALSE(state.running);
    EXPECT_EQ(state.exitCode, 7u);
}

TEST(Win32ShellTest, AProgramThatRunsIsSeenRunningAndInTheSnapshot) {
    Win32Shell shell;
    StartOutcome outcome = shell.start({.program = windowsPath(VELMORA_STAYING_GAME),
                                        .parameters = "3",
                                        .workingFolder = "C:\\",
                                        .ownerWindow = 0});
    ASSERT_TRUE(outcome.started) << outcome.reason;
    ASSERT_NE(outcome.process, nullptr);
    // This and the snapshot have to come before waitForEnd(), as both need the program to be still
    // running.
    EXPECT_TRUE(outcome.process->state().running);

    const ProcessSnapshot snapshot = Win32Processes().snapshot();
    ASSERT_TRUE(snapshot.ok);
    // The snapshot gives bare file names without a folder, and the comparison is exact, letter
    // case included.
    EXPECT_NE(std::find(snapshot.executables.begin(), snapshot.executables.end(), "stand_in_game.exe"),
              snapshot.executables.end());
    EXPECT_NE(std::find(snapshot.executables.begin(), snapshot.executables.end(), VELMORA_TEST_PROGRAM_NAME),
              snapshot.executables.end());

    const ProcessState state = waitForEnd(*outcome.process, std::chrono::seconds(30));
    EXPECT_FALSE(state.running);
    EXPECT_EQ(state.exitCode, 0u);
}

TEST(Win32ShellTest, AMissingProgramIsAReasonNotADialog) {
    const StartOutcome outcome = Win32Shell().start({.program = "C:\\gibt-es-nicht\\SparkCS.exe",
                                                     .parameters = {},
                                                     .workingFolder = {},
                                                     .ownerWindow = 0});
    EXPECT_FALSE(outcome.started);
    EXPECT_EQ(outcome.process, nullptr);
    // The folder is missing as well as the program, so either reason is a right answer.
    EXPECT_TRUE(outcome.reason == reasons::fileNotFound || outcome.reason == reasons::folderNotFound)
        << outcome.reason;
}

// A handle that cannot be waited on, or whose exit code cannot be read, tells nothing about how the
// program ended: that is unknown, never "ended with 0".
TEST(Win32ShellTest, AProcessThatCannotBeWatchedHasAnUnknownEnd) {
    // The quotes keep a path with spaces together, since the program is taken from the command
    // line. CreateProcessW may write into that buffer, so it cannot be a constant.
    std::wstring commandLine = L"\"" + toWide(windowsPath(VELMORA_QUITTING_GAME)) + L"\" 7";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &started));
    CloseHandle(started.hThread);
    const std::unique_ptr<StartedProcess> full = watchProcess(started.hProcess);
    // Once the wait is over the program has ended, so the reduced handles below are asked about an
    // end that is known. Only their missing rights can make it unknown.
    ASSERT_EQ(WaitForSingleObject(started.hProcess, 30000), WAIT_OBJECT_0);
    ASSERT_EQ(full->state().exitCode, 7u) << "the full handle sees the end";
    struct Case {
        const char* name;
        DWORD rights;
        const char* failedCall;
    };
    // The first handle may read the exit code but not wait; the second may wait but not read the
    // exit code. Each therefore fails at a different call.
    const Case cases[] = {
        {"no right to wait", PROCESS_QUERY_LIMITED_INFORMATION, "WaitForSingleObject"},
        {"no right to read the exit code", SYNCHRONIZE, "GetExitCodeProcess"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HANDLE reduced = nullptr;
        // With 0 as the options the new handle gets exactly c.rights; DUPLICATE_SAME_ACCESS would
        // copy the full rights and neither call would fail.
        ASSERT_TRUE(DuplicateHandle(GetCurrentProcess(), started.hProcess, GetCurrentProcess(), &reduced,
                                    c.rights, FALSE, 0));
        const ProcessState state = watchProcess(reduced)->state();
        // An unknown end also counts as not running, so a caller that polls does not wait forever;
        // it has to look at unknownBecause before trusting the exit code.
        EXPECT_FALSE(state.running);
        EXPECT_TRUE(state.unknownBecause.starts_with(std::string(c.failedCall) + ", Code 5: "))
            << state.unknownBecause << " (access denied)";
    }
}

// A Cyrillic or a Japanese user name puts the game outside the code page: the copies, the backups' folders
// and the game's start go through the wide paths all the same.
TEST(Win32GameFolderTest, CopiesBackupsAndTheStartWorkOutsideTheCodePage) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("velmora-cp-" + std::to_string(GetCurrentProcessId()));
    for (const char* name : {"\xD0\x98\xD0\xB3\xD0\xBE\xD1\x80\xD1\x8C",
                             "\xE6\x9C\x88\xE3\x81\xAE\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0"}) {
        SCOPED_TRACE(name);
        // The name is given as UTF-8 bytes. The path ends with a backslash so that file names can
        // be appended, and the folder's own creation cuts it off again.
        const std::string game = toUtf8(root.wstring()) + "\\" + name + "\\";
        Win32FileSystem fs;
        // On the second pass the root is already there, which createFolder() takes as success.
        ASSERT_TRUE(fs.createFolder(toUtf8(root.wstring())).ok);
        ASSERT_TRUE(fs.createFolder(game.substr(0, game.size() - 1)).ok);
        ASSERT_TRUE(fs.createFolder(game + "data").ok);
        ASSERT_TRUE(fs.writeFile(game + "data\\gta.dat", "alt").ok);
        ASSERT_TRUE(fs.writeFile(game + "neu.dat", "neu").ok);
        // Parents come before their children, because createFolder() makes one level at a time.
        ASSERT_TRUE(fs.createFolder(game + "Velmora-Sicherung").ok);
        ASSERT_TRUE(fs.createFolder(game + "Velmora-Sicherung\\data").ok);
        // The backup has to be taken before the new file goes over the original; the other way
        // round it would hold "neu".
        ASSERT_TRUE(fs.copyFile(game + "data\\gta.dat", game + "Velmora-Sicherung\\data\\gta.dat").ok);
        ASSERT_TRUE(fs.copyFile(game + "neu.dat", game + "data\\gta.dat").ok);
        EXPECT_EQ(fs.readFile(game + "Velmora-Sicherung\\data\\gta.dat"), "alt");
        EXPECT_EQ(fs.readFile(game + "data\\gta.dat"), "neu");
        ASSERT_TRUE(fs.copyFile(windowsPath(VELMORA_QUITTING_GAME), game + "gta_sa.exe").ok);

        Win32Shell shell;
        StartOutcome outcome = shell.start(
            {.program = game + "gta_sa.exe", .parameters = "5", .workingFolder = game, .ownerWindow = 0});
        ASSERT_TRUE(outcome.started) << outcome.reason;
        ASSERT_NE(outcome.process, nullptr);
        const ProcessState state = waitForEnd(*outcome.process, std::chrono::seconds(30));
        EXPECT_FALSE(state.running);
        EXPECT_EQ(state.exitCode, 5u);
    }
    // The error_code overload does not throw, so a file that is still held for a moment after its
    // program ended cannot fail the test here.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

} // namespace
} // namespace velmora::platform
