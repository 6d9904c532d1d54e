// Files that cannot become entries: each import fails with its reason and queues nothing, so saving
// afterwards leaves the archive exactly as it was.

#include "imgarchive/archive_error.h"
#include "tests/imgarchive/archive_test_support.h"

#include <functional>

namespace velmora::imgarchive::testing {
namespace {

constexpr std::uint64_t largestEntryBytes = std::uint64_t{65535} * 2048;

struct BadImport {
    const char* what;
    std::function<std::filesystem::path(const TempFolder&)> make;
    const char* fragment;
};

void PrintTo(const BadImport& c, std::ostream* os) {
    *os << c.what;
}

std::function<std::filesystem::path(const TempFolder&)> fileNamed(std::string name, std::uint64_t length) {
    return [name, length](const TempFolder& folder) {
        const auto path = folder / name;
        writeBytes(path, {});
        std::filesystem::resize_file(path, length);
        return path;
    };
}

const BadImport badImports[] = {
    {"name of 24 characters", fileNamed("abcdefghijklmnopqrst.dff", 10), "Name zu lang"},
    {"name without a dot", fileNamed("androm", 10), "Name ohne Endung"},
    {"dot at index 21", fileNamed("abcdefghijklmnopqrstu.d", 10), "der Punkt steht nach dem 21. Zeichen"},
    {"letter outside ASCII",
     fileNamed("stra\xC3\x9F"
               "e.txd",
               10),
     "nur druckbare ASCII-Zeichen"},
    {"empty file", fileNamed("empty.dff", 0), "Datei ist leer"},
    {"one byte more than 65,535 sectors", fileNamed("huge.txd", largestEntryBytes + 1), "Datei zu groß"},
    {"missing file", [](const TempFolder& folder) { return folder / "missing.dff"; }, "Datei nicht gefunden"},
    {"folder",
     [](const TempFolder& folder) {
         std::filesystem::create_directory(folder / "folder.txd");
         return folder / "folder.txd";
     },
     "Ordner"},
};

class BadImportTest : public ArchiveFixture, public ::testing::WithParamInterface<BadImport> {};

TEST_P(BadImportTest, FailsWithItsReasonAndChangesNothing) {
    const auto img = folder / "gta3.img";
    writeVersionTwo(img, versionTwoChain({{"a.dff", 1}, {"b.txd", 2}}));
    const Bytes before = readBytes(img);
    Archive archive = Archive::open(*fs, img);
    const auto path = GetParam().make(folder);
    try {
        archive.import(path);
        FAIL() << "imported";
    } catch (const ArchiveError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().fragment), std::string::npos) << error.what();
    }
    EXPECT_EQ(archive.pendingCount(), 0u);
    archive.save();
    EXPECT_EQ(readBytes(img), before);
}

INSTANTIATE_TEST_SUITE_P(Table, BadImportTest, ::testing::ValuesIn(badImports));

TEST_F(ArchiveFixture, AcceptsTheLongestNameAndTheLargestFile) {
    const auto img = folder / "gta3.img";
    writeVersionTwo(img, versionTwoChain({{"a.dff", 1}}));
    Archive archive = Archive::open(*fs, img);
    const ImportResult longest = archive.import(fileNamed("abcdefghijklmnopqrst.dd", 10)(folder));
    EXPECT_EQ(longest.name, "abcdefghijklmnopqrst.dd");
    EXPECT_FALSE(longest.replaces);
    archive.import(fileNamed("huge.txd", largestEntryBytes)(folder));
    EXPECT_EQ(archive.pendingCount(), 2u);
}

TEST_F(ArchiveFixture, ImportTellsWhetherItReplacesIgnoringLetterCase) {
    const auto img = folder / "gta3.img";
    writeVersionTwo(img, versionTwoChain({{"androm.dff", 1}}));
    Archive archive = Archive::open(*fs, img);
    EXPECT_TRUE(archive.import(file("ANDROM.DFF", patterned(10, 1))).replaces);
    EXPECT_FALSE(archive.import(file("androm.txd", patterned(10, 1))).replaces);
}

} // namespace
} // namespace velmora::imgarchive::testing
