// Which build a game folder holds: synthetic executables with the signs of each build (and without them,
// with sizes that two builds share, with patched headers) and the layouts of the later releases.

#include "installation/game_build.h"
#include "installation/game_folder.h"
#include "platform/fake/fake_file_system.h"
#include "tests/support/game_executable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace velmora::install {
namespace {

using testing::Eu10Executable;
using testing::GameExecutable;
using testing::MakeGameExecutable;
using testing::Us10Executable;

// Each case lays out a game folder in a fake file system and checks what IdentifyGameBuild
// concludes from it: the build, how certain that is and the evidence behind it. The executables
// start from a plain GameExecutable or from one with the signs of 1.0 US or EU, and are then
// altered to see which signs carry the verdict. Size alone decides nothing, agreeing signs give
// certainty, and contradicting ones give no build at all. The last two tests look at the evidence
// itself, including files that are cut short or malformed.
const std::string folder = "D:\\Spiele\\GTA San Andreas\\";

// With only a size given, the entry point is the default of GameExecutable, which is no build's
// sign. That lets the rows about sizes show that a size proves nothing by itself.
GameExecutable exe(std::uint64_t size, std::uint32_t entryPoint = GameExecutable{}.entryPoint,
                   std::optional<std::uint16_t> marker = std::nullopt) {
    GameExecutable made;
    made.size = size;
    made.entryPoint = entryPoint;
    made.marker = marker;
    return made;
}

// The layout runs on a fresh file system that holds just the game folder. It is a std::function
// because several rows capture executables local to the test; those are captured by reference and
// so must outlive the loop over the rows.
struct BuildCase {
    const char* name;
    std::function<void(platform::FakeFileSystem&)> layout;
    GameBuild build;
    Certainty certainty;
    ScriptSupport scripts;
};

// Writes the name with the underscore. The 2014 release uses gta-sa.exe with a hyphen, and the
// rows with both files depend on that one character. A second call replaces the first executable.
void classic(platform::FakeFileSystem& fs, const GameExecutable& exe) {
    fs.addFile(folder + "gta_sa.exe", MakeGameExecutable(exe));
}

TEST(GameBuildIdentification, Table) {
    using fs_t = platform::FakeFileSystem&;
    GameExecutable movedCode = Us10Executable();
    movedCode.firstSectionRawData = 0x400;
    // No marker is written at all, so the place the section table points to holds none. Size and
    // entry point still fit 1.0 US, which is enough for probable but not for certain.
    GameExecutable markerAtTheOtherPlace = Us10Executable();
    markerAtTheOtherPlace.firstSectionRawData = 0x400;
    markerAtTheOtherPlace.marker.reset();
    // 0x012F includes 0x0020, the PE header's large address aware flag. Neither this flag nor the
    // checksum is a sign of the build, so the verdict has to stay certain.
    GameExecutable largeAddressAware = Us10Executable();
    largeAddressAware.characteristics = 0x012F;
    largeAddressAware.checksum = 0xDEADBEEF;
    // Only the entry point differs from 1.0 US. The marker still speaks for it, but one missing
    // sign lowers the certainty to probable.
    GameExecutable redirectedEntry = Us10Executable();
    redirectedEntry.entryPoint = 0x7A1000;
    // Marker and entry point are those of 1.0 US while the size is one that two builds share: the
    // code outweighs the size, at the price of certainty.
    GameExecutable grown = Us10Executable();
    grown.size = testing::collidingSize2;
    // The changed stub byte is what makes the file count as encrypted. Its size is shared by two
    // builds and its entry point is not one of the known signs, so no build may be named.
    GameExecutable dvd = exe(testing::collidingSize1, 0x1E5A000);
    dvd.stubByte = 0x2E;
    // Size and entry point say US, the marker says EU. Neither side wins, since a wrong build
    // would be worse here than none.
    GameExecutable contradicting = Us10Executable();
    contradicting.marker = testing::eu10Marker;

    const BuildCase cases[] = {
        {"1.0 US without the DVD", [](fs_t fs) { classic(fs, Us10Executable()); }, GameBuild::us10,
         Certainty::certain, ScriptSupport::yes},
        {"the marker follows the first section's raw data",
         [&](fs_t fs) {
             // Placed behind 0x400 instead of 0x1000: only the section table says where to look.
             fs.addFile(folder + "gta_sa.exe", MakeGameExecutable(movedCode));
         },
         GameBuild::us10, Certainty::certain, ScriptSupport::yes},
        {"1.0 US without the marker where its section puts it",
         [&](fs_t fs) { classic(fs, markerAtTheOtherPlace); }, GameBuild::us10, Certainty::probable,
         ScriptSupport::yes},
        {"1.0 US compact",
         [](fs_t fs) { classic(fs, exe(testing::us10CompactSize, testing::us10EntryPoint)); },
         GameBuild::us10Compact, Certainty::certain, ScriptSupport::yes},
        {"1.0 EU", [](fs_t fs) { classic(fs, Eu10Executable(14'383'616 + 4096)); }, GameBuild::eu10,
         Certainty::certain, ScriptSupport::withWarnings},
        {"1.0 EU at a size two builds share",
         [](fs_t fs) { classic(fs, Eu10Executable(testing::collidingSize1)); }, GameBuild::eu10,
         Certainty::certain, ScriptSupport::withWarnings},
        {"the first shared size alone tells nothing",
         [](fs_t fs) { classic(fs, exe(testing::collidingSize1)); }, GameBuild::unknown, Certainty::unknown,
         ScriptSupport::unknown},
        {"the second shared size alone tells nothing",
         [](fs_t fs) { classic(fs, exe(testing::collidingSize2)); }, GameBuild::unknown, Certainty::unknown,
         ScriptSupport::unknown},
        {"the size of 1.0 US alone tells nothing", [](fs_t fs) { classic(fs, exe(testing::us10Size)); },
         GameBuild::unknown, Certainty::unknown, ScriptSupport::unknown},
        {"a 4 GB patch in the header changes nothing", [&](fs_t fs) { classic(fs, largeAddressAware); },
         GameBuild::us10, Certainty::certain, ScriptSupport::yes},
        {"an entry point moved by a patch leaves 1.0 US probable",
         [&](fs_t fs) { classic(fs, redirectedEntry); }, GameBuild::us10, Certainty::probable,
         ScriptSupport::yes},
        {"1.0 US code in a file of another size", [&](fs_t fs) { classic(fs, grown); }, GameBuild::us10,
         Certainty::probable, ScriptSupport::yes},
        {"an encrypted DVD executable cannot be told", [&](fs_t fs) { classic(fs, dvd); }, GameBuild::unknown,
         Certainty::unknown, ScriptSupport::unknown},
        {"signs of two builds contradict each other", [&](fs_t fs) { classic(fs, contradicting); },
         GameBuild::unknown, Certainty::unknown, ScriptSupport::unknown},
        {"a file that is no executable", [](fs_t fs) { fs.addFile(folder + "gta_sa.exe", "spiel"); },
         GameBuild::unknown, Certainty::unknown, ScriptSupport::unknown},
        {"an empty gta_sa.exe", [](fs_t fs) { fs.addFile(folder + "gta_sa.exe", ""); }, GameBuild::unknown,
         Certainty::unknown, ScriptSupport::unknown},
        {"a folder without any executable", [](fs_t fs) { fs.addFolder(folder + "data"); },
         GameBuild::unknown, Certainty::unknown, ScriptSupport::unknown},
        {"the 2014 release",
         [](fs_t fs) { fs.addFile(folder + "gta-sa.exe", MakeGameExecutable(GameExecutable{})); },
         GameBuild::release2014, Certainty::certain, ScriptSupport::no},
        {"the 2014 release downgraded: both names hold 1.0 US",
         [](fs_t fs) {
             // The signs in gta_sa.exe outrank the mere presence of gta-sa.exe, which alone would
             // mean the 2014 release.
             classic(fs, Us10Executable());
             fs.addFile(folder + "gta-sa.exe", MakeGameExecutable(Us10Executable()));
         },
         GameBuild::us10, Certainty::certain, ScriptSupport::yes},
        {"gta-sa.exe beside an unknown gta_sa.exe",
         [](fs_t fs) {
             // The hyphenated name still points to the 2014 release, but the unexplained second
             // executable takes away the certainty.
             classic(fs, GameExecutable{});
             fs.addFile(folder + "gta-sa.exe", MakeGameExecutable(GameExecutable{}));
         },
         GameBuild::release2014, Certainty::probable, ScriptSupport::no},
        {"gta-sa.exe beside an encrypted gta_sa.exe",
         [&](fs_t fs) {
             // Differs from the row above only in the encryption: a file that cannot be read may
             // be a build of its own, so gta-sa.exe no longer settles it.
             classic(fs, dvd);
             fs.addFile(folder + "gta-sa.exe", MakeGameExecutable(GameExecutable{}));
         },
         GameBuild::unknown, Certainty::unknown, ScriptSupport::unknown},
        {"the launcher's re-release",
         [](fs_t fs) {
             // This size alone gives unknown in a row above; index.bin and mtlx.dll together make
             // the difference, and the next row shows that index.bin by itself does not.
             classic(fs, exe(testing::collidingSize2));
             fs.addFile(folder + "index.bin", "x");
             fs.addFile(folder + "mtlx.dll", "x");
         },
         GameBuild::launcher2019, Certainty::certain, ScriptSupport::no},
        {"index.bin alone tells nothing",
         [](fs_t fs) {
             classic(fs, GameExecutable{});
             fs.addFile(folder + "index.bin", "x");
         },
         GameBuild::unknown, Certainty::unknown, ScriptSupport::unknown},
        {"the launcher's files beside a downgraded 1.0 US",
         [](fs_t fs) {
             classic(fs, Us10Executable());
             fs.addFile(folder + "index.bin", "x");
             fs.addFile(folder + "MTLX.dll", "x");
         },
         GameBuild::us10, Certainty::certain, ScriptSupport::yes},
        {"the remaster's folder",
         [](fs_t fs) { fs.addFile(folder + "Gameface\\Binaries\\Win64\\SanAndreas.exe", "x"); },
         GameBuild::remaster, Certainty::certain, ScriptSupport::no},
    };
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::FakeFileSystem fs;
        fs.addFolder(folder);
        c.layout(fs);
        const GameBuildIdentification found = IdentifyGameBuild(fs, GameFolder(folder));
        EXPECT_EQ(found.build, c.build);
        EXPECT_EQ(found.certainty, c.certainty);
        // Script support follows from the build alone: a merely probable 1.0 US still gets yes.
        EXPECT_EQ(ScriptsRunOn(found.build), c.scripts);
    }
}

TEST(GameBuildIdentification, TheRemastersOwnFolderChosenWithItsExecutable) {
    platform::FakeFileSystem fs;
    // Spelled in another case than the path the lookup expects, as Windows allows; the lookup from
    // the outer folder must still find it.
    const std::string binaries = folder + "Gameface\\binaries\\WIN64\\";
    fs.addFile(binaries + "SanAndreas.exe", "x");
    const GameBuildIdentification found = IdentifyGameBuild(fs, GameFolder(binaries));
    EXPECT_EQ(found.build, GameBuild::remaster);
    EXPECT_EQ(found.evidence.remasterExecutable, "SanAndreas.exe");
    // The evidence is relative to the chosen folder, and from the outer one it comes back in the
    // expected spelling, not in that of the file system.
    EXPECT_EQ(IdentifyGameBuild(fs, GameFolder(folder)).evidence.remasterExecutable,
              "Gameface\\Binaries\\Win64\\SanAndreas.exe");
}

TEST(GameBuildIdentification, TheEvidenceIsWhatTheFileHolds) {
    platform::FakeFileSystem fs;
    GameExecutable moved = Us10Executable();
    moved.firstSectionRawData = 0x400;
    classic(fs, moved);
    // One byte is enough, because this evidence records that the file exists and not what it
    // holds.
    fs.addFile(folder + "gta-sa.exe", "x");
    const GameBuildEvidence evidence = IdentifyGameBuild(fs, GameFolder(folder)).evidence;
    ASSERT_TRUE(evidence.classic);
    EXPECT_EQ(evidence.classic->size, testing::us10Size);
    EXPECT_TRUE(evidence.classic->portableExecutable);
    EXPECT_EQ(evidence.classic->entryPoint, testing::us10EntryPoint);
    // The offset is 0x347ADD plus the start of the first section's raw data: with 0x400 that makes
    // 0x347EDD, where the default of 0x1000 would give 0x348ADD.
    EXPECT_EQ(evidence.classic->markerOffset, 0x347ADDu + 0x400u);
    EXPECT_EQ(evidence.classic->markerWord, testing::us10Marker);
    EXPECT_FALSE(evidence.classic->encrypted);
    EXPECT_TRUE(evidence.release2014Executable);
    EXPECT_FALSE(evidence.indexBin || evidence.mtlxDll);

    // A file too short for the marker, and one that is no executable, say only what they hold.
    GameExecutable shortExe = exe(8192, testing::eu10EntryPoint);
    shortExe.stubByte = 1;
    classic(fs, shortExe);
    // Copied by value, since the identification it is taken from is a temporary that ends with
    // this statement.
    const ExecutableFacts shortFile = *IdentifyGameBuild(fs, GameFolder(folder)).evidence.classic;
    EXPECT_EQ(shortFile.entryPoint, testing::eu10EntryPoint);
    // The offset comes from the section table and is known even though it lies far behind the
    // file's 8192 bytes; only the word there cannot be read.
    EXPECT_TRUE(shortFile.markerOffset.has_value());
    EXPECT_FALSE(shortFile.markerWord.has_value());
    EXPECT_TRUE(shortFile.encrypted);
    // The PE header's offset, stored at 0x3C, reads as 0xFFFFFFFF in a file of 102 bytes, so
    // following it unchecked would leave the file.
    fs.addFile(folder + "gta_sa.exe", std::string("MZ") + std::string(100, '\xFF'));
    const ExecutableFacts garbage = *IdentifyGameBuild(fs, GameFolder(folder)).evidence.classic;
    EXPECT_FALSE(garbage.portableExecutable);
    EXPECT_FALSE(garbage.entryPoint.has_value());
}

} // namespace
} // namespace velmora::install
