// The game watch's process match against snapshots held in memory.

#include "install/process_running.h"
#include "platform/fake/fake_processes.h"

#include <gtest/gtest.h>

namespace velmora::install {
namespace {

// The name is looked for in two ways: as the last part of a path, after a backslash or a drive
// colon, and as the whole field. "C:\gta_sa.exe\other.exe" therefore does not match, since its
// last part is other.exe.
TEST(ProcessRunningTest, MatchesTheFileNameOrTheWholeFieldWithoutCaseOfAToZ) {
    struct Case {
        const char* name;
        // The leading bool says whether the snapshot succeeded. If it is false, the names do not
        // count, even when the game is among them.
        platform::ProcessSnapshot snapshot;
        bool expected;
    };
    const Case cases[] = {
        {"plain name", {true, {"explorer.exe", "gta_sa.exe"}}, true},
        {"capitals", {true, {"GTA_SA.EXE"}}, true},
        {"in a folder", {true, {"C:\\Spiele\\SA\\gta_sa.exe"}}, true},
        {"after a drive colon", {true, {"D:gta_sa.exe"}}, true},
        {"match early, walk goes on", {true, {"gta_sa.exe", "a.exe", "b.exe"}}, true},
        {"near name", {true, {"gta_sa.exe.bak", "xgta_sa.exe", "gta_sa.ex"}}, false},
        {"folder of that name", {true, {"C:\\gta_sa.exe\\other.exe"}}, false},
        {"no process", {true, {}}, false},
        {"failed snapshot", {false, {"gta_sa.exe"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::FakeProcesses processes{c.snapshot};
        EXPECT_EQ(ProcessRunning(processes, "gta_sa.exe"), c.expected);
    }
}

// Only A to Z are folded. The bytes C3 A4 and C3 84 are ä and Ä in UTF-8; they differ in the
// second byte, so the names differ although the ASCII letters around them match.
TEST(ProcessRunningTest, OtherCharactersAreComparedAsTheyAre) {
    platform::FakeProcesses processes{{true, {"spi\xC3\xA4l.exe"}}};
    EXPECT_TRUE(ProcessRunning(processes, "SPI\xC3\xA4L.EXE"));
    EXPECT_FALSE(ProcessRunning(processes, "SPI\xC3\x84L.EXE"));
}

} // namespace
} // namespace velmora::install
