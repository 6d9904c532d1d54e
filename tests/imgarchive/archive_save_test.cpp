// Saving: every entry's bytes survive, replaced and added entries read back as imported, and the result
// obeys the game's reading rules, for both versions and however the directory has to grow.

#include "imgarchive/archive_error.h"
#include "imgarchive/entry_name.h"
#include "imgarchive/inspection.h"
#include "imgarchive/reading_rules.h"
#include "imgarchive/save_plan.h"
#include "tests/imgarchive/archive_test_support.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace velmora::imgarchive::testing {
namespace {

GameView storedView(const Layout& layout) {
    GameView view;
    for (const auto& [name, sectors] : layout) {
        view[foldedName(name)] = storedContent(name, sectors);
    }
    return view;
}

class SaveTest : public ArchiveFixture {
protected:
    void expectReadable(const std::filesystem::path& img) {
        EXPECT_EQ(findBreaches(inspectArchive(*fs, img)), std::vector<std::string>{});
    }
};

const Layout stock{{"a.dff", 1}, {"b.txd", 2}, {"c.col", 3}, {"d.ipl", 1}, {"e.dff", 2}};

class RoundTripTest : public SaveTest, public ::testing::WithParamInterface<ArchiveVersion> {};

TEST_P(RoundTripTest, KeepsUntouchedEntriesAndReadsBackWhatWasImported) {
    const auto img = folder / "gta3.img";
    if (GetParam() == ArchiveVersion::v2) {
        writeVersionTwo(img, versionTwoChain(stock));
    } else {
        writeVersionOne(img, chainOf(stock, 0));
    }
    const Bytes bigger = patterned(3 * 2048 + 5, 1);
    const Bytes added = patterned(100, 2);
    {
        Archive archive = Archive::open(*fs, img);
        archive.import(file("b.txd", bigger));
        archive.import(file("new.dff", added));
        archive.save();
    }
    GameView expected = storedView(stock);
    expected["b.txd"] = padded(bigger);
    expected["new.dff"] = padded(added);
    EXPECT_EQ(gameView(img), expected);
    expectReadable(img);

    // A second session builds on the first.
    const Bytes again = patterned(10, 3);
    {
        Archive archive = Archive::open(*fs, img);
        EXPECT_EQ(archive.version(), GetParam());
        archive.import(file("NEW.DFF", again));
        archive.save();
    }
    expected["new.dff"] = padded(again);
    EXPECT_EQ(gameView(img), expected);
    expectReadable(img);
}

INSTANTIATE_TEST_SUITE_P(Versions, RoundTripTest, ::testing::Values(ArchiveVersion::v1, ArchiveVersion::v2),
                         [](const auto& version) {
                             return version.param == ArchiveVersion::v1 ? "v1" : "v2";
                         });

// Replacements of stock entries; "a.dff" is the first record and has one sector, "c.col" three.
struct Replacement {
    const char* what;
    const char* fileName;
    const char* entry;
    std::size_t bytes;
};

void PrintTo(const Replacement& c, std::ostream* os) {
    *os << c.what;
}

class ReplaceTest : public SaveTest, public ::testing::WithParamInterface<Replacement> {};

TEST_P(ReplaceTest, ReplacesTheEntryAndKeepsItsNeighbours) {
    const auto img = folder / "gta3.img";
    writeVersionTwo(img, versionTwoChain(stock));
    const Bytes content = patterned(GetParam().bytes, 9);
    {
        Archive archive = Archive::open(*fs, img);
        archive.import(file(GetParam().fileName, content));
        archive.save();
    }
    GameView expected = storedView(stock);
    expected[GetParam().entry] = padded(content);
    EXPECT_EQ(gameView(img), expected);
    expectReadable(img);
    const std::string entry = GetParam().entry;
    const auto records = recordsOf(img);
    EXPECT_EQ(std::ranges::count_if(records, [&](const Record& r) { return sameName(r.name, entry); }), 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReplaceTest,
                         ::testing::Values(Replacement{"smaller", "c.col", "c.col", 2048 + 1},
                                           Replacement{"equal", "c.col", "c.col", 3 * 2048},
                                           Replacement{"bigger", "c.col", "c.col", 7 * 2048 + 100},
                                           Replacement{"other letter case", "A.DFF", "a.dff", 50}));

TEST_F(SaveTest, TheLastImportOfANameWins) {
    const auto img = folder / "gta3.img";
    writeVersionTwo(img, versionTwoChain(stock));
    const auto first = folder / "first";
    const auto second = folder / "second";
    std::filesystem::create_directories(first);
    std::filesystem::create_directories(second);
    writeBytes(first / "x.txd", patterned(10, 5));
    writeBytes(second / "x.txd", patterned(20, 6));
    {
        Archive archive = Archive::open(*fs, img);
        archive.import(first / "x.txd");
        archive.import(second / "x.txd");
        EXPECT_EQ(archive.pendingCount(), 1u);
        archive.save();
    }
    EXPECT_EQ(gameView(img).at("x.txd"), padded(patterned(20, 6)));
    expectReadable(img);
}

// The save copies imports from their still open files through one buffer of 1 MiB, and reads files
// beyond the first 256 into memory at their -import line: both kinds, files that end inside a sector and
// on its boundary, and files that cross the buffer's end, must arrive whole and zero-padded.
TEST_F(SaveTest, ImportsCopiedFromTheirFilesOrHeldInMemoryReadBackExactly) {
    const auto img = folder / "gta3.img";
    writeVersionTwo(img, versionTwoChain(stock));
    GameView expected = storedView(stock);
    {
        Archive archive = Archive::open(*fs, img);
        for (unsigned i = 0; i < 300; ++i) {
            const std::size_t length =
                i % 100 == 7 ? (std::size_t{1} << 20) + 2048 * i + 3 : 100 + 2048 * (i % 5) + (i % 2) * 1948;
            std::string name = std::to_string(i);
            name.insert(0, 1, 'n').append(i % 2 == 0 ? ".dff" : ".txd");
            archive.import(file(name, patterned(length, i)));
            expected[name] = padded(patterned(length, i));
        }
        expected["b.txd"] = padded(patterned(3 * 2048 + 1, 400));
        archive.import(file("b.txd", patterned(3 * 2048 + 1, 400)));
        archive.save();
    }
    EXPECT_EQ(gameView(img), expected);
    expectReadable(img);
}

// An import still open is copied at the save, so what it copies must be what the -import line checked.
// Windows lets no one write a file this process has open for reading; where a file can change (POSIX), a
// file whose length changed is refused by the save, named, and nothing changes.
TEST_F(SaveTest, AQueuedImportsFileCannotChangeWhatTheSaveWrites) {
    const auto img = folder / "gta3.img";
    writeVersionTwo(img, versionTwoChain(stock));
    const auto changed = file("x.txd", patterned(5000, 1));
    Archive archive = Archive::open(*fs, img);
    archive.import(file("y.dff", patterned(100, 2)));
    archive.import(changed);
#ifdef _WIN32
    EXPECT_ANY_THROW(writeBytes(changed, patterned(7000, 3)));
    archive.save();
    const auto& records = archive.records();
    const auto stored = std::ranges::find_if(
        records, [](const Record& record) { return record.name == RecordName("x.txd"); });
    ASSERT_NE(stored, records.end());
    EXPECT_EQ(archive.readEntry(*stored), padded(patterned(5000, 1)));
#else
    const Bytes before = readBytes(img);
    writeBytes(changed, patterned(7000, 3));
    try {
        archive.save();
        ADD_FAILURE() << "the save went ahead";
    } catch (const ArchiveError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("seit ihrem Import verändert"));
        EXPECT_THAT(error.what(), ::testing::HasSubstr("x.txd"));
    }
    EXPECT_EQ(readBytes(img), before);
    EXPECT_EQ(archive.pendingCount(), 2u);
    EXPECT_FALSE(fs->exists(folder / "gta3.img.journal"));
#endif
}

// A record's offset counts for the append position only where it has data.
TEST(AppendSector, IsAfterTheFileAndEveryRecordThatHoldsData) {
    const DirectoryImage image{
        ArchiveVersion::v2, {{"a.dff", 1, 2}, {"pad", 2000000, 0}, {"b.txd", 3, 1}}, 3 * 2048 + 5};
    EXPECT_EQ(appendSector(image), 4u);
    const DirectoryImage longer{ArchiveVersion::v2, {{"a.dff", 1, 2}, {"b.txd", 3, 9}}, 3 * 2048};
    EXPECT_EQ(appendSector(longer), 12u);
}

TEST_F(SaveTest, SavingNothingChangesNothing) {
    const auto img = folder / "gta3.img";
    writeVersionTwo(img, versionTwoChain(stock));
    const Bytes before = readBytes(img);
    Archive::open(*fs, img).save();
    EXPECT_EQ(readBytes(img), before);
}

struct Growth {
    const char* what;
    std::size_t added;
};

void PrintTo(const Growth& c, std::ostream* os) {
    *os << c.what;
}

class DirectoryGrowthTest : public SaveTest, public ::testing::WithParamInterface<Growth> {};

TEST_P(DirectoryGrowthTest, MovesTheEntriesInTheWayAndKeepsEveryByte) {
    const Layout full = fullFirstSector();
    const auto img = folder / "gta3.img";
    writeVersionTwo(img, versionTwoChain(full));
    ASSERT_EQ(recordsOf(img).front().offset, 1u);
    GameView expected = storedView(full);
    {
        Archive archive = Archive::open(*fs, img);
        for (std::size_t i = 0; i < GetParam().added; ++i) {
            const std::string name = numberedName("n", i, ".txd");
            archive.import(file(name, patterned(700 + i, static_cast<unsigned>(i))));
            expected[name] = padded(patterned(700 + i, static_cast<unsigned>(i)));
        }
        archive.save();
    }
    EXPECT_EQ(gameView(img), expected);
    expectReadable(img);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DirectoryGrowthTest,
                         ::testing::Values(Growth{"one record more", 1}, Growth{"two sectors more", 130}));

} // namespace
} // namespace velmora::imgarchive::testing
