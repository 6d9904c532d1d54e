// The running game holds its archive open for reading, shared for reading only. Changing the archive must
// then fail with a clear "in use" error and leave it as it was; reading it still works.

#include "imgarchive/archive_error.h"
#include "imgarchive/tool/command_line.h"
#include "platform/win32/kernel_handle.h"
#include "tests/imgarchive/archive_test_support.h"

#include <gmock/gmock.h>

#include <windows.h>

namespace velmora::imgarchive::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Pits the archive library and its command line against a second handle that the test itself holds
// on the archive. The constructor writes a version two archive with one entry, and each test then
// takes the handle, checks that it is valid and tries its operations. Direct use of the library
// shows the failure as a FileError, while the command line shows it as an exit code and a console
// line.
class InUseTest : public ArchiveFixture {
protected:
    InUseTest() { writeVersionTwo(img, versionTwoChain({{"androm.dff", 2}})); }

    // Sharing for reading only makes Windows refuse any other open that asks for write access.
    // This lasts only while the handle is open, so callers must keep the result in a named local.
    platform::KernelHandle holdLikeTheGame() const {
        return platform::KernelHandle(CreateFileW(img.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    }

    const std::filesystem::path img = folder / "gta3.img";
    RecordingReport console;
};

TEST_F(InUseTest, OpeningForChangesFailsAsInUse) {
    const platform::KernelHandle game = holdLikeTheGame();
    ASSERT_TRUE(game);
    try {
        Archive::open(*fs, img);
        FAIL() << "opened";
    } catch (const FileError& error) {
        EXPECT_EQ(error.kind(), FileErrorKind::inUse);
        EXPECT_THAT(error.what(), HasSubstr("läuft das Spiel noch?"));
    }
}

TEST_F(InUseTest, ScriptAndRebuildFailAndLeaveTheArchiveWhileListingWorks) {
    const Bytes before = readBytes(img);
    file("androm.txd", patterned(100, 1));
    const std::string script = "-open \"" + img.string() + "\"\r\n-import \"" +
                               (folder / "androm.txd").string() + "\"\r\n-save\r\n-close\r\n";
    const auto scriptPath = file("script.txt", Bytes(script.begin(), script.end()));
    {
        // The inner block ends the hold before the archive is read back and parsed below.
        const platform::KernelHandle game = holdLikeTheGame();
        ASSERT_TRUE(game);
        EXPECT_EQ(runCommandLine({"-script", scriptPath}, *fs, console), exitFailure);
        EXPECT_THAT(console.lines,
                    Contains(HasSubstr("Fehler in Zeile 1: Datei wird gerade von einem anderen")));
        EXPECT_EQ(runCommandLine({"-rebuild", img}, *fs, console), exitFailure);
        EXPECT_EQ(runCommandLine({"-list", img}, *fs, console), exitSuccess);
    }
    EXPECT_EQ(readBytes(img), before);
    EXPECT_EQ(gameView(img).size(), 1u);
}

} // namespace
} // namespace velmora::imgarchive::testing
