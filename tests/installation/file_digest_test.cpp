// Hashes as the installation and the undo take them: SHA-256 over pieces of any size equals the digest of
// the whole, a file is hashed through the reader's fixed buffer, and a whole installation and its undo
// never take a large file into memory at once.

#include "installation/checking.h"
#include "installation/installation_record.h"
#include "installation/sha256.h"
#include "installation/undo.h"
#include "platform/fake/fake_file_system.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::install {
namespace {

using platform::FakeFileSystem;

const std::string app = "C:\\Velmora\\";
const std::string game = "D:\\Spiele\\SA\\";
const GameFolder gameFolder(game);

// Bytes that differ from position to position, so that a piece handed over twice or skipped shows.
std::string counting(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 7 + i / 251);
    return bytes;
}

TEST(Sha256PiecesTest, AnyCutIntoPiecesGivesTheDigestOfTheWhole) {
    // Around the block of 64 bytes and the 56 after which the length needs a block of its own.
    const struct {
        std::size_t size;
        std::size_t piece;
    } cases[] = {{0, 1},
                 {55, 1},
                 {56, 7},
                 {63, 64},
                 {64, 1},
                 {65, 64},
                 {119, 3},
                 {120, 60},
                 {1000, 63},
                 {1000, 65},
                 {4096 * 3 + 1, 4096},
                 {100'000, 997}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " in pieces of " + std::to_string(c.piece));
        const std::string bytes = counting(c.size);
        Sha256 digest;
        for (std::size_t at = 0; at < bytes.size(); at += c.piece)
            digest.add(std::string_view(bytes).substr(at, c.piece));
        EXPECT_EQ(digest.finish(), Sha256Hex(bytes));
    }
    Sha256 abc;
    for (const char* piece : {"a", "", "bc"})
        abc.add(piece);
    EXPECT_EQ(abc.finish(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Sha256PiecesTest, TheProcessorsInstructionsAndThePortableRoundsGiveTheKnownDigests) {
    const struct {
        std::string bytes;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases) {
        for (const Sha256::Rounds rounds : {Sha256::Rounds::fastest, Sha256::Rounds::portable}) {
            SCOPED_TRACE(std::to_string(c.bytes.size()) + " bytes, " +
                         (rounds == Sha256::Rounds::portable ? "portable" : "fastest"));
            Sha256 digest(rounds);
            digest.add(c.bytes);
            EXPECT_EQ(digest.finish(), c.digest);
        }
    }
    // Many blocks at once, where the two ways differ most: every word of the schedule counts.
    for (const std::size_t size : {64u, 128u, 4096u + 63u, 65'536u + 1u}) {
        SCOPED_TRACE(size);
        const std::string bytes = counting(size);
        Sha256 fastest;
        Sha256 portable(Sha256::Rounds::portable);
        fastest.add(bytes);
        portable.add(bytes);
        EXPECT_EQ(fastest.finish(), portable.finish());
    }
}

TEST(FileDigestTest, AFileIsHashedThroughTheReadersPiecesAndAMissingOneGivesNothing) {
    FakeFileSystem fs;
    const std::string bytes = counting(FakeFileSystem::readPiece * 5 + 17);
    fs.addFile(game + "gross.bin", bytes);
    const std::optional<FileDigest> digest = DigestOfFile(fs, game + "gross.bin");
    ASSERT_TRUE(digest);
    EXPECT_EQ(*digest, (FileDigest{bytes.size(), Sha256Hex(bytes)}));
    EXPECT_EQ(fs.largestWholeRead(), 0u) << "no whole read";
    EXPECT_FALSE(DigestOfFile(fs, game + "fehlt.bin"));
    fs.addFolder(game + "ordner");
    EXPECT_FALSE(DigestOfFile(fs, game + "ordner"));
}

TEST(BoundedMemoryTest, AnInstallationAndItsUndoReadNoLargeFileWhole) {
    FakeFileSystem fs;
    const std::size_t large = 1u << 20;
    fs.addFile(app + "files\\data\\gta.dat", counting(large));
    fs.addFile(app + "files\\cleo\\gxthook.cleo", counting(large + 1));
    fs.addFile(game + "data\\gta.dat", counting(large - 1)); // backed up, then restored by the undo
    fs.addFolder(game + "cleo");
    InstallSelection selection;
    selection.applicationFolder = app;
    selection.gameFolder = GameFolder(game);
    InstallationRecord record(fs, gameFolder);
    // Only the data file; the map's other files are not in this package and fail, which does not matter.
    selection.map = true;
    Checking(fs, selection, &record);
    ASSERT_EQ(fs.content(game + "data\\gta.dat"), counting(large));
    ASSERT_EQ(fs.content(game + "Velmora-Sicherung\\data\\gta.dat"), counting(large - 1));
    Checking(fs, selection, &record); // again: the copies are compared with the package's files

    const UndoFiles undone = UndoCopiedFiles(fs, gameFolder);
    EXPECT_EQ(undone.restored, 1u);
    EXPECT_EQ(undone.removed, 1u);
    EXPECT_EQ(fs.content(game + "data\\gta.dat"), counting(large - 1));
    EXPECT_FALSE(fs.fileExists(game + "cleo\\gxthook.cleo"));
    EXPECT_LT(fs.largestWholeRead(), 4096u) << "only the record is read whole";
}

} // namespace
} // namespace velmora::install
