// Files that cannot become entries: each import fails with its reason and queues nothing, so saving
// afterwards leaves the archive exactly as it was.

#include "imgarchive/archive_error.h"
#include "imgarchive/entry_name.h"
#include "imgarchive/inspection.h"
#include "imgarchive/reading_rules.h"
#include "tests/imgarchive/archive_test_support.h"

#include <algorithm>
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

// A path whose name is refused before anything is opened: no file needs to be there (and Windows could not
// make some of them).
std::function<std::filesystem::path(const TempFolder&)> pathNamed(std::string name) {
    return [name](const TempFolder& folder) { return folder / name; };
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
    // Reproducers: names the game reads as another entry.
    {"more after the extension", fileNamed("obj00001.txd.bak", 10),
     "Name „obj00001.txd.bak“: das Spiel liest ihn als „obj00001.txd“"},
    {"an extension of four letters", fileNamed("a.dffx", 10), "das Spiel liest ihn als „a.dff“"},
    {"a trailing space", pathNamed("obj00001.txd "), "endet mit einem Leerzeichen oder Punkt"},
    {"a trailing dot", pathNamed("obj00001.txd."), "endet mit einem Leerzeichen oder Punkt"},
    {"a colon (a Windows stream)", pathNamed("real.dff:obj.txd"), "unter Windows nicht erlaubt"},
    {"a wildcard", pathNamed("a*.dff"), "unter Windows nicht erlaubt"},
    {"a control byte", pathNamed("a\x1b.dff"), "„a\\x1B.dff“: nur druckbare ASCII-Zeichen"},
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

// An archive another editor wrote may hold a record under a name the game reads shorter: importing the
// name the game reads replaces that record, so the game reads the import.
TEST_F(ArchiveFixture, ImportingTheNameTheGameReadsReplacesARecordStoredUnderALongerOne) {
    const auto img = folder / "gta3.img";
    writeVersionTwo(img, versionTwoChain({{"a.dff", 1}, {"OBJ00001.TXD.bak", 2}, {"b.col", 1}}));
    {
        Archive archive = Archive::open(*fs, img);
        EXPECT_TRUE(archive.import(file("obj00001.txd", patterned(3000, 4))).replaces);
        archive.save();
    }
    EXPECT_EQ(findBreaches(inspectArchive(*fs, img)), std::vector<std::string>{});
    const auto records = recordsOf(img);
    EXPECT_EQ(std::ranges::count_if(records,
                                    [](const Record& r) {
                                        return !gameSkips(r.name) &&
                                               sameName(gameKey(r.name), "obj00001.txd");
                                    }),
              1);
    EXPECT_EQ(gameView(img).at("obj00001.txd"), padded(patterned(3000, 4)));
}

// Reproducer: 10k / 25k / 50k / 100k imports took 0.8 / 6.1 / 13.5 / 56.5 s, each import
// comparing its name with every one queued. Counted here, not timed: the name index probes of a script's
// imports and save grow with the number of imports, not with its square (the timing is in bench/).
TEST_F(ArchiveFixture, ImportsCostTheSameHoweverManyAreQueued) {
    const auto comparisonsFor = [&](std::size_t count) {
        const auto sub = folder / numberedName("n", count, "");
        std::filesystem::create_directories(sub);
        writeVersionTwo(sub / "gta3.img", versionTwoChain({{"a.dff", 1}, {"b.txd", 2}}));
        std::vector<std::filesystem::path> files;
        for (std::size_t i = 0; i < count; ++i) {
            files.push_back(sub / numberedName("m", i, i % 2 ? ".dff" : ".txd"));
            writeBytes(files.back(), {static_cast<std::uint8_t>(i)});
        }
        Archive archive = Archive::open(*fs, sub / "gta3.img");
        const std::uint64_t before = archive.nameProbes();
        for (const auto& path : files) {
            archive.import(path);
        }
        // A second import of a queued name replaces it in the queue.
        for (std::size_t i = 0; i < 10; ++i) {
            archive.import(files[i * count / 10]);
        }
        EXPECT_EQ(archive.pendingCount(), count);
        archive.save();
        return archive.nameProbes() - before;
    };
    const std::uint64_t few = comparisonsFor(500);
    const std::uint64_t many = comparisonsFor(2000);
    // Linear work grows four times from 500 to 2000 imports, quadratic work sixteen times.
    EXPECT_LT(many, 6 * few) << few << " then " << many;
    EXPECT_LT(many, 2000u * 20) << "a few comparisons an import " << few;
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
