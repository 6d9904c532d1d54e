// The file layer on both systems (natively, and the Windows layer under Wine): a path with a control
// character never reaches the system, and a file open for writing is no one else's.

#include "imgarchive/archive_error.h"
#include "tests/imgarchive/archive_test_support.h"

#include <gmock/gmock.h>

#include <functional>

namespace velmora::imgarchive::testing {
namespace {

using namespace std::string_literals;

class FileLayerTest : public ArchiveFixture {
protected:
    FileLayerTest() { writeBytes(img, patterned(5000, 1)); }

    // `img` with `tail` after it, as a script with a NUL or an ESC in its path would give it.
    std::filesystem::path imgWith(const std::string& tail) const {
        std::filesystem::path path = img;
        path += tail;
        return path;
    }

    static FileErrorKind kindOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const FileError& error) {
            return error.kind();
        }
        return FileErrorKind::other;
    }

    const std::filesystem::path img = folder / "gta3.img";
};

// Reproducer: "gta3.img\0.journal" was gta3.img for the system, so recovery deleted the
// archive as an unreadable journal.
TEST_F(FileLayerTest, APathWithAControlCharacterNeverReachesTheSystem) {
    const Bytes before = readBytes(img);
    for (const std::string& tail : {"\0"s, "\0.journal"s, "\x1b[2J"s, "\n"s, "\r"s}) {
        const auto path = imgWith(tail);
        EXPECT_FALSE(fs->exists(path));
        for (const OpenMode mode : {OpenMode::read, OpenMode::readWrite, OpenMode::create}) {
            EXPECT_EQ(kindOf([&] { fs->open(path, mode); }), FileErrorKind::invalidPath);
        }
        EXPECT_EQ(kindOf([&] { fs->remove(path); }), FileErrorKind::invalidPath);
        EXPECT_EQ(kindOf([&] { fs->rename(path, folder / "x.img"); }), FileErrorKind::invalidPath);
        EXPECT_EQ(kindOf([&] { fs->rename(img, path); }), FileErrorKind::invalidPath);
        EXPECT_EQ(kindOf([&] { fs->resolve(path); }), FileErrorKind::invalidPath);
    }
    EXPECT_EQ(readBytes(img), before);
    EXPECT_EQ(std::vector<std::filesystem::path>(std::filesystem::directory_iterator(folder.path()), {}),
              std::vector{img});
}

TEST_F(FileLayerTest, TheMessageShowsTheControlCharacterEscaped) {
    try {
        fs->open(imgWith("\0.journal"s), OpenMode::read);
        FAIL() << "opened";
    } catch (const FileError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("Ungültiger Pfad, er enthält ein Steuerzeichen"));
        EXPECT_THAT(error.what(), ::testing::HasSubstr("gta3.img\\x00.journal"));
    }
}

// What Windows share modes do, flock does on POSIX.
TEST_F(FileLayerTest, AFileOpenForWritingIsNoOneElses) {
    {
        const auto writer = fs->open(img, OpenMode::readWrite);
        EXPECT_EQ(kindOf([&] { fs->open(img, OpenMode::readWrite); }), FileErrorKind::inUse);
        EXPECT_EQ(kindOf([&] { fs->open(img, OpenMode::read); }), FileErrorKind::inUse);
        EXPECT_EQ(kindOf([&] { fs->open(img, OpenMode::create); }), FileErrorKind::inUse);
    }
    {
        const auto reader = fs->open(img, OpenMode::read);
        const auto secondReader = fs->open(img, OpenMode::read);
        EXPECT_EQ(kindOf([&] { fs->open(img, OpenMode::readWrite); }), FileErrorKind::inUse);
    }
    EXPECT_NO_THROW(fs->open(img, OpenMode::readWrite));
    // A create that fails as "in use" has not emptied the file.
    const Bytes before = readBytes(img);
    {
        const auto writer = fs->open(img, OpenMode::readWrite);
        EXPECT_EQ(kindOf([&] { fs->open(img, OpenMode::create); }), FileErrorKind::inUse);
    }
    EXPECT_EQ(readBytes(img), before);
}

TEST_F(FileLayerTest, ResolveGivesAnAbsolutePathOfTheSameFile) {
    const auto resolved = fs->resolve(img);
    EXPECT_TRUE(resolved.is_absolute());
    EXPECT_TRUE(std::filesystem::equivalent(resolved, img));
    EXPECT_EQ(fs->resolve(folder / "missing.img"), folder / "missing.img");
}

} // namespace
} // namespace velmora::imgarchive::testing
