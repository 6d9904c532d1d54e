// The file listing on the real file system: a tree with a link that leads back to its top. Wine 8 makes
// the link but leaves it out of folder listings, so here this shows the order and that the link does no
// harm; that a listed link is not entered is shown against the fake file system.

#include "platform/collect_files.h"
#include "platform/win32/wide_string.h"
#include "platform/win32/win32_file_system.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace velmora::platform {
namespace {

class RealTree : public ::testing::Test {
protected:
    RealTree() {
        root_ = std::filesystem::temp_directory_path() /
                ("velmora-collect-" + std::to_string(GetCurrentProcessId()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "Sub" / "Tief");
        std::filesystem::create_directories(root_ / "Leer");
        for (const char* file : {"oben.JPG", "Sub\\mitte.jpg", "Sub\\Tief\\unten.jpg", "Sub\\notiz.txt"})
            std::ofstream(root_ / file) << file;
    }
    ~RealTree() override {
        // The link first, so that removing the tree cannot follow it.
        RemoveDirectoryW((root_ / "Sub" / "Schleife").c_str());
        std::filesystem::remove_all(root_);
    }

    std::string root() const { return platform::toUtf8(root_.wstring()); }
    std::filesystem::path root_;
};

TEST_F(RealTree, ListsSubFoldersFirstAndDoesNotFollowALinkBackUp) {
    const std::filesystem::path link = root_ / "Sub" / "Schleife";
    ASSERT_TRUE(CreateSymbolicLinkW(link.c_str(), root_.c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY))
        << "the system made no link: " << GetLastError();
    ASSERT_NE(GetFileAttributesW(link.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT, 0u);

    platform::Win32FileSystem fs;
    std::vector<std::string> found;
    CollectFiles(fs, root(), "*.jpg", true, found);
    // Within one folder the order is the system's; across folders it is fixed.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], root() + "\\Sub\\Tief\\unten.jpg");
    EXPECT_EQ(found[1], root() + "\\Sub\\mitte.jpg");
    EXPECT_EQ(found[2], root() + "\\oben.JPG");

    std::vector<std::string> withSlash;
    CollectFiles(fs, root() + "\\", "*.jpg", true, withSlash);
    EXPECT_EQ(withSlash, found);
}

TEST_F(RealTree, AMissingFolderAddsNothing) {
    platform::Win32FileSystem fs;
    std::vector<std::string> found{"vorher"};
    CollectFiles(fs, root() + "\\Fehlt", "*.*", true, found);
    EXPECT_EQ(found, std::vector<std::string>{"vorher"});
}

} // namespace
} // namespace velmora::platform
