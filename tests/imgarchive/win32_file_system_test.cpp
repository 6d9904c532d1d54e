// The Windows file layer (run under Wine): device names and the device and pipe namespaces are refused
// before anything is opened, so nothing waits for a peer; long-path prefixes to disk files still work.

#include "imgarchive/archive_error.h"
#include "imgarchive/text_encoding.h"
#include "imgarchive/tool/command_line.h"
#include "platform/win32/kernel_handle.h"
#include "tests/imgarchive/archive_test_support.h"

#include <gmock/gmock.h>

#include <windows.h>

namespace velmora::imgarchive::testing {
namespace {

using ::testing::HasSubstr;

class Win32LayerTest : public ArchiveFixture {
protected:
    Win32LayerTest() { writeVersionTwo(img, versionTwoChain({{"androm.dff", 2}})); }

    const std::filesystem::path img = folder / "gta3.img";
    RecordingReport console;
};

// On Windows: device and pipe names in place of a file.
TEST_F(Win32LayerTest, DeviceAndPipeNamesAreRefusedWithoutOpeningThem) {
    const std::vector<std::filesystem::path> devices{L"NUL",
                                                     L"con",
                                                     folder.path() / L"nul.dff",
                                                     folder.path() / L"COM1.txd",
                                                     folder.path() / L"lpt9 .col",
                                                     L"C:nul",
                                                     L"\\\\.\\pipe\\velmora.dff",
                                                     L"//./pipe/velmora.dff",
                                                     L"\\\\.\\C:\\x.dff",
                                                     L"\\\\?\\GLOBALROOT\\Device\\Null",
                                                     L"\\??\\C:\\x.dff",
                                                     folder.path() / L"CONOUT$"};
    for (const auto& device : devices) {
        for (const OpenMode mode : {OpenMode::read, OpenMode::readWrite, OpenMode::create}) {
            try {
                fs->open(device, mode);
                ADD_FAILURE() << device.string();
            } catch (const FileError& error) {
                EXPECT_EQ(error.kind(), FileErrorKind::notRegular) << device.string();
            }
        }
        EXPECT_FALSE(fs->exists(device)) << device.string();
    }
}

TEST_F(Win32LayerTest, APipeWithAServerIsRefusedAtOnce) {
    const wchar_t* name = L"\\\\.\\pipe\\velmora-pipe.dff";
    const platform::KernelHandle server(
        CreateNamedPipeW(name, PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr));
    ASSERT_TRUE(server);
    Archive archive = Archive::open(*fs, img);
    try {
        archive.import(name);
        FAIL() << "imported";
    } catch (const FileError& error) {
        EXPECT_EQ(error.kind(), FileErrorKind::notRegular);
        EXPECT_THAT(error.what(), HasSubstr("Keine gewöhnliche Datei"));
    }
    EXPECT_EQ(runCommandLine({"-check", L"NUL"}, *fs, console), exitFailure);
    EXPECT_THAT(console.lines.back(), HasSubstr("Keine gewöhnliche Datei"));
}

TEST_F(Win32LayerTest, ALongPathPrefixToADiskFileStillWorks) {
    const std::filesystem::path prefixed = L"\\\\?\\" + std::filesystem::absolute(img).wstring();
    EXPECT_NO_THROW(fs->open(prefixed, OpenMode::read));
    EXPECT_EQ(runCommandLine({"-check", prefixed}, *fs, console), exitSuccess);
}

// On Windows: the NUL of a script path is refused by the parser, and the layer refuses it
// again should any path with a NUL reach it.
TEST_F(Win32LayerTest, AScriptPathWithANulNeverReachesTheSystem) {
    const Bytes before = readBytes(img);
    std::string text = "-open \"" + scriptTextFromPath(img) + std::string(1, '\0') + "\"\r\n-close\r\n";
    EXPECT_EQ(runCommandLine({"-script", file("script.txt", Bytes(text.begin(), text.end()))}, *fs, console),
              exitFailure);
    EXPECT_THAT(console.lines, ::testing::Contains(HasSubstr("Fehler in Zeile 1: Steuerzeichen 0x00")));
    std::wstring withNul = img.wstring();
    withNul += L'\0';
    withNul += L".journal";
    EXPECT_FALSE(fs->exists(withNul));
    EXPECT_THROW(fs->remove(withNul), FileError);
    EXPECT_EQ(readBytes(img), before);
}

} // namespace
} // namespace velmora::imgarchive::testing
