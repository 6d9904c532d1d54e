// The game start against a shell held in memory.

#include "install/game_start.h"
#include "installation/game_folder.h"
#include "platform/fake/fake_shell.h"
#include "platform/file_system_reasons.h"

#include <gtest/gtest.h>

namespace velmora::install {
namespace {

// Checks that StartGame turns a game folder into one shell request and a refusal by the shell into
// a German message. The fake shell records a request even when told to fail it, so the count
// separates a failed start from one never attempted.
const GameFolder game("D:\\Spiele\\SA\\");
constexpr std::uintptr_t owner = 0x1234;

TEST(GameStartTest, StartsTheGameInItsFolderAndReportsAFailure) {
    platform::FakeShell shell;
    const GameStart started = StartGame(shell, game, owner);
    EXPECT_TRUE(started.ok);
    ASSERT_EQ(shell.requests().size(), 1u);
    EXPECT_EQ(shell.requests()[0].program, "D:\\Spiele\\SA\\gta_sa.exe");
    EXPECT_EQ(shell.requests()[0].parameters, "");
    EXPECT_EQ(shell.requests()[0].workingFolder, game.path());
    EXPECT_EQ(shell.requests()[0].ownerWindow, owner);

    shell.failStarts(platform::reasons::fileNotFound);
    const GameStart failed = StartGame(shell, game, owner);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(
        failed.message,
        "San Andreas konnte nicht gestartet werden: Datei nicht gefunden (D:\\Spiele\\SA\\gta_sa.exe).");
    // The quote in this folder stops the start before the shell is asked, so the count stays at
    // two: one success and one failure.
    EXPECT_FALSE(StartGame(shell, GameFolder("D:\\\"\\"), owner).ok);
    EXPECT_EQ(shell.requests().size(), 2u) << "an unsafe folder reached the shell";
}

} // namespace
} // namespace velmora::install
