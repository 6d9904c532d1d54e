// A picture the system's decoder passes over is named in the log with its reason; one it reads is not.

#include "platform/win32/ole_scope.h"
#include "ui/fake/recording_log.h"
#include "ui/win32/probe_jpeg.h"
#include "ui/win32/wic_picture_files.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace velmora::ui::win32 {
namespace {

TEST(WicPassedOver, EachPicturePassedOverIsLoggedWithItsReason) {
    const platform::OleScope ole;
    ASSERT_TRUE(ole.initialised());
    wchar_t temp[MAX_PATH] = {};
    ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
    const std::filesystem::path folder = std::filesystem::path(temp) / "VelmoraPassedOver";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "kaputt.jpg", std::ios::binary) << "kein Bild";
    std::ofstream(folder / "gut.jpg", std::ios::binary)
        .write(reinterpret_cast<const char*>(probeJpeg), sizeof probeJpeg);
    const std::string broken = (folder / "kaputt.jpg").string();
    const std::string missing = (folder / "fehlt.jpg").string();
    std::vector<std::string> lines;
    RecordingLog log{lines};
    WicPictureFiles files(log);
    EXPECT_TRUE(files.load((folder / "gut.jpg").string(), {8, 8}));
    EXPECT_TRUE(lines.empty()) << "a picture that is read is not named";
    EXPECT_FALSE(files.load(broken, {8, 8}));
    EXPECT_FALSE(files.load(missing, {8, 8}));
    ASSERT_EQ(lines.size(), 2u);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string& path = index == 0 ? broken : missing;
        const std::string start = "Bild übergangen: " + path + ": ";
        EXPECT_TRUE(lines[index].starts_with(start)) << lines[index];
        EXPECT_GT(lines[index].size(), start.size() + 10) << "with its reason: " << lines[index];
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace velmora::ui::win32
