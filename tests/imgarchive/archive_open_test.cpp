// Archives the tool must refuse: each gives a clear reason and leaves every file as it was.

#include "imgarchive/archive_error.h"
#include "tests/imgarchive/archive_test_support.h"

#include <functional>

namespace velmora::imgarchive::testing {
namespace {

using Builder = std::function<void(const std::filesystem::path& img)>;

// One row of the table: `build` leaves a bad archive at the given path, and `fragment` must occur
// somewhere in the error's message.
struct BadArchive {
    const char* what;
    Builder build;
    const char* fragment;
};

// googletest finds this function by the argument's type; without it a failing row would be shown
// as raw bytes.
void PrintTo(const BadArchive& c, std::ostream* os) {
    *os << c.what;
}

Bytes versionTwoBytes(const std::vector<Record>& records, const std::filesystem::path& img) {
    // The builder only writes files, so the bytes take a detour over the disk; a row then changes
    // them and writes them back.
    writeVersionTwo(img, records);
    return readBytes(img);
}

const BadArchive badArchives[] = {
    {"truncated header",
     [](const auto& img) {
         // Six bytes, where the header needs eight: the record count breaks off after its second
         // byte.
         writeBytes(img, {'V', 'E', 'R', '2', 1, 0});
     },
     "der Kopf ist abgeschnitten"},
    {"directory past the end of the file",
     [](const auto& img) {
         Bytes bytes = versionTwoBytes(versionTwoChain({{"a.dff", 1}}), img);
         // Byte 4 is the lowest byte of the record count. The directory now claims 200 records, 8
         // + 200 * 32 = 6408 bytes, in a file of two sectors, 4096 bytes.
         bytes[4] = 200;
         writeBytes(img, bytes);
     },
     "reicht über das Dateiende hinaus"},
    {"record past the end of the file",
     [](const auto& img) {
         Bytes bytes = versionTwoBytes(versionTwoChain({{"a.dff", 1}, {"b.txd", 4}}), img);
         // The file has six sectors, one for the directory, one for a.dff and four for b.txd. Four
         // remain, so b.txd, which starts at sector 2, loses its second half.
         bytes.resize(bytes.size() - 2 * sectorBytes);
         writeBytes(img, bytes);
     },
     "reicht über das Dateiende hinaus (Sektor"},
    {"overlapping records",
     [](const auto& img) {
         // a.dff covers sectors 1 to 3 and b.txd 2 and 3. The empty record between them means that
         // comparing only neighbours in the list would miss the overlap.
         writeVersionTwo(img, {{"a.dff", 1, 3}, {"__free__", 0, 0}, {"b.txd", 2, 2}});
     },
     "Überlappung"},
    {"duplicate names",
     [](const auto& img) {
         // The names differ only in letter case, which must still count as the same name.
         writeVersionTwo(img, versionTwoChain({{"a.dff", 1}, {"A.dff", 1}}));
     },
     "Doppelter Name"},
    {"not an archive", [](const auto& img) { writeBytes(img, patterned(5000, 3)); }, "Kein Archiv"},
    {"empty file", [](const auto& img) { writeBytes(img, {}); }, "Kein Archiv"},
    {"version 3",
     [](const auto& img) {
         writeBytes(img, {0x52, 0x2A, 0x4E, 0xA9, 0, 0, 0, 0, 1, 2});
     },
     "Version 3 wird nicht unterstützt"},
    {"VERF",
     [](const auto& img) {
         writeBytes(img, {'V', 'E', 'R', 'F', 9, 9, 9, 9});
     },
     "(VERF)"},
    {"version 1 directory of a broken length",
     [](const auto& img) {
         writeVersionOne(img, chainOf({{"a.dff", 1}}, 0));
         Bytes dir = readBytes(std::filesystem::path(img).replace_extension(".dir"));
         // The single record's 32 bytes become 31.
         dir.pop_back();
         writeBytes(std::filesystem::path(img).replace_extension(".dir"), dir);
     },
     "kein Vielfaches von 32"},
    {"version 1 with a gap",
     [](const auto& img) {
         // a.dff covers sector 0 and b.txd starts at 2, so sector 1 belongs to no record.
         writeVersionOne(img, {{"a.dff", 0, 1}, {"b.txd", 2, 1}});
     },
     "Lücke in der Kette"},
};

class BadArchiveTest : public ArchiveFixture, public ::testing::WithParamInterface<BadArchive> {};

TEST_P(BadArchiveTest, IsRefusedWithAReasonAndLeftAsItWas) {
    const auto img = folder / "gta3.img";
    GetParam().build(img);
    // Read after the row has done its damage, so the comparison at the end is with the broken
    // archive as it was handed to open.
    const Bytes before = readBytes(img);
    try {
        Archive::open(*fs, img);
        // FAIL leaves the test by returning, not by throwing, so the handler below does not
        // swallow it. An exception of an unrelated type is not caught here either and fails the
        // test.
        FAIL() << "opened";
    } catch (const ArchiveError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().fragment), std::string::npos) << error.what();
    }
    EXPECT_EQ(readBytes(img), before);
}

INSTANTIATE_TEST_SUITE_P(Table, BadArchiveTest, ::testing::ValuesIn(badArchives));

TEST_F(ArchiveFixture, MissingArchiveIsReportedAsNotFound) {
    try {
        // Nothing has been written to the folder, so the path leads nowhere. The error expected is
        // a FileError with its kind, not a complaint about the archive's contents.
        Archive::open(*fs, folder / "gta3.img");
        FAIL() << "opened";
    } catch (const FileError& error) {
        EXPECT_EQ(error.kind(), FileErrorKind::notFound);
        EXPECT_NE(std::string(error.what()).find("gta3.img"), std::string::npos);
    }
}

TEST_F(ArchiveFixture, VersionOneOpensFromEitherOfItsFiles) {
    const auto img = folder / "gta3.img";
    writeVersionOne(img, chainOf({{"a.dff", 2}, {"b.txd", 1}}, 0));
    // Whichever of the two files is given, open must find the other: the records are in the .dir
    // file, while the data is in the .img file.
    for (const auto& given : {img, folder / "gta3.dir"}) {
        const Archive archive = Archive::open(*fs, given);
        EXPECT_EQ(archive.version(), ArchiveVersion::v1);
        EXPECT_EQ(archive.records(), chainOf({{"a.dff", 2}, {"b.txd", 1}}, 0));
    }
}

TEST_F(ArchiveFixture, SizeInArchiveOverridesTheStreamingSize) {
    const auto img = folder / "gta3.img";
    writeVersionTwo(img, versionTwoChain({{"a.dff", 3}}));
    Bytes bytes = readBytes(img);
    // The first record starts at byte 8, right after the header, and its two size fields begin at
    // its bytes 4 and 6. A reader that took the streaming size would report 1 sector instead of 3.
    bytes[8 + 4] = 1; // streaming size 1, size in archive 3
    bytes[8 + 6] = 3;
    writeBytes(img, bytes);
    EXPECT_EQ(recordsOf(img).front().size, 3u);
}

} // namespace
} // namespace velmora::imgarchive::testing
