// The file-system service on the real system, and the fake's mask rule held against the system's.

#include "platform/fake/fake_file_system.h"
#include "platform/file_system_reasons.h"
#include "platform/win32/kernel_handle.h"
#include "platform/win32/wide_string.h"
#include "platform/win32/win32_file_system.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace velmora::platform {
namespace {

// GoogleTest builds a new fixture for each test, so every test starts with an empty root_ and
// needs no files of another one.
class Win32FileSystemTest : public ::testing::Test {
protected:
    Win32FileSystemTest() {
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        root_ =
            std::filesystem::temp_directory_path() / ("velmora-fs-" + std::to_string(GetCurrentProcessId()));
        // Clears what an earlier run with the same process id may have left when it ended before
        // its destructor.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~Win32FileSystemTest() override {
        // A read-only file cannot be deleted on Windows, so the attributes are reset before the
        // tree is removed.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root_))
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        std::filesystem::remove_all(root_);
    }

    // An empty name gives the root itself without a trailing backslash, which the tests use as a
    // path that is a folder and not a file.
    std::string path(const std::string& relative) const {
        return toUtf8(root_.wstring()) + (relative.empty() ? "" : "\\" + relative);
    }
    void make(const std::string& relative, const std::string& content) {
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement and no handle stands in the way of the call under test. Binary mode keeps \r\n
        // and the byte counts as given.
        std::ofstream(std::filesystem::path(toWide(path(relative))), std::ios::binary) << content;
    }

    std::filesystem::path root_;
    Win32FileSystem fs;
};

// Opens the file sharing nothing, as a running game holds its files. (Read-only files would do on
// Windows, but Wine run as root writes over them.)
KernelHandle holdOpen(const std::string& file) {
    // Share mode 0 makes every other open fail with a sharing violation for as long as the
    // returned handle lives. The file has to exist already.
    return KernelHandle(CreateFileW(toWide(file).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

// Sorted, because the order of a directory listing depends on the file system.
std::vector<std::string> namesOf(const std::vector<FoundEntry>& entries) {
    std::vector<std::string> names;
    for (const FoundEntry& entry : entries)
        names.push_back(entry.name);
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(Win32FileSystemTest, MasksMatchAsTheFakeSays) {
    const std::vector<std::string> names{"bild.JPG",  "Bild2.jpg", "ohne_punkt",
                                         "a.jpg.txt", "ab.dff",    "b.txd"};
    for (const std::string& name : names)
        make(name, name);
    // The expected names come from the fake's rule and the listed ones from the system, so a
    // difference on either side fails. The pairs cover letter case, a name without a dot under
    // *.*, and a second extension as in a.jpg.txt.
    for (const char* mask : {"*.*", "*.jpg", "*.JPG", "?.txd", "a*", "b*.*"}) {
        SCOPED_TRACE(mask);
        std::vector<std::string> expected;
        for (const std::string& name : names) {
            if (maskMatches(mask, name))
                expected.push_back(name);
        }
        std::vector<std::string> listed = namesOf(fs.list(path(mask)));
        // The system may list the folder's own dot entries, which are not among the names made
        // above and would appear on one side only.
        std::erase_if(listed, [](const std::string& n) { return n == "." || n == ".."; });
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(listed, expected);
    }
}

TEST_F(Win32FileSystemTest, ListsAttributesAndNothingForAMissingFolder) {
    make("datei.txt", "x");
    std::filesystem::create_directory(root_ / "Ordner");
    const auto entries = fs.list(path("*.*"));
    const auto find = [&](const char* name) {
        return *std::find_if(entries.begin(), entries.end(),
                             [&](const FoundEntry& e) { return e.name == name; });
    };
    EXPECT_TRUE(find("Ordner").isDirectory());
    EXPECT_FALSE(find("datei.txt").isDirectory());
    EXPECT_TRUE(fs.list(path("Fehlt\\*.*")).empty());
}

// A copy is renamed onto its destination only when whole: it never leaves its temporary file, and a
// copy that fails leaves the destination as it was.
TEST_F(Win32FileSystemTest, CopiesOverAndReportsWhyACopyFailed) {
    // The temporary file stands beside the destination under its name plus the suffix, so the test
    // can look for it there.
    const std::string temporary = "ziel" + std::string(temporarySuffix);
    // Larger than one piece of the copy, so that the whole file is proven to arrive.
    std::string large(3 * 1024 * 1024 + 17, '\0');
    // The pattern repeats every 251 bytes. As 251 is an odd prime, it divides no power of two, so
    // a lost, doubled or swapped piece of such a size would change the content.
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 7 % 251);
    make("quelle", large);
    make("ziel", "alt");
    ASSERT_TRUE(fs.copyFile(path("quelle"), path("ziel")).ok);
    EXPECT_EQ(fs.readFile(path("ziel")), large);
    EXPECT_FALSE(fs.fileExists(path(temporary)));
    EXPECT_EQ(fs.fileSize(path("ziel")), large.size());

    // The destination holds the large content by now. It is set back so that the failures below
    // have a known old text to leave alone.
    make("ziel", "alt");
    EXPECT_EQ(fs.copyFile(path("fehlt"), path("ziel")).reason, reasons::fileNotFound);
    // Here the source exists and the destination's folder does not, which has to give a different
    // reason from the missing source above.
    EXPECT_EQ(fs.copyFile(path("quelle"), path("Fehlt\\ziel")).reason, reasons::folderNotFound);
    {
        // The handle lives only in this block. It shares nothing, so the readFile() after the
        // block would fail too if it were still open.
        const KernelHandle held = holdOpen(path("ziel"));
        EXPECT_EQ(fs.copyFile(path("quelle"), path("ziel")).reason, reasons::inUse);
    }
    EXPECT_EQ(fs.readFile(path("ziel")), "alt");
    EXPECT_FALSE(fs.fileExists(path(temporary))) << "a failed copy left its temporary file";
}

// The one loop of a copy serves its hash and its progress: the watch sees every byte once, in order, and
// is asked before the copy takes the destination's place; a refusal then leaves the destination as it was.
TEST_F(Win32FileSystemTest, AWatchedCopyTellsEveryPieceAndCanBeRefusedBeforeItReplaces) {
    std::string large(2 * 1024 * 1024 + 9, '\0');
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 11 % 239);
    make("quelle", large);
    // Both passes copy the same source, and the destination is reset each time, so the second pass
    // cannot profit from the first one's success.
    for (const bool refuse : {false, true}) {
        SCOPED_TRACE(refuse ? "refused" : "allowed");
        make("ziel", "alt");
        std::string seen;
        std::size_t seenWhenAsked = 0;
        const FileOutcome copied = fs.copyFileWatched(
            path("quelle"), path("ziel"),
            {.copied = [&](std::string_view piece) { seen += piece; },
             .beforeReplacing =
                 [&] {
                     // The size is taken at the moment of the question. Looking at seen after the
                     // copy could not tell whether the question came too early.
                     seenWhenAsked = seen.size();
                     return refuse ? FileOutcome::failure("nicht eingetragen") : FileOutcome::success();
                 }});
        // Holds for the refused pass too, since the refusal comes after the last piece.
        EXPECT_EQ(seen, large);
        EXPECT_EQ(seenWhenAsked, large.size()) << "asked only once every byte is written";
        EXPECT_EQ(copied.ok, !refuse);
        EXPECT_EQ(fs.readFile(path("ziel")), refuse ? "alt" : large);
        // The refusal's own text has to come back unchanged as the reason of the copy.
        EXPECT_EQ(copied.reason, refuse ? "nicht eingetragen" : "");
        EXPECT_FALSE(fs.fileExists(path("ziel" + std::string(temporarySuffix))));
    }
}

// A record's last line is rewritten in place: the bytes go over what stands there and the file ends after
// them, longer or shorter than it was.
TEST_F(Win32FileSystemTest, WritingInPlaceReplacesTheTailAndEndsTheFileAfterIt) {
    // "Kopf" and its line end take 6 bytes, so offset 6 is the start of the second line.
    make("protokoll.txt", "Kopf\r\nEnde\t0\r\n");
    ASSERT_TRUE(fs.writeInPlace(path("protokoll.txt"), 6, "Zeile\r\nEnde\t1\r\n").ok);
    EXPECT_EQ(fs.readFile(path("protokoll.txt")), "Kopf\r\nZeile\r\nEnde\t1\r\n");
    // The file shrinks from 21 bytes to 9. Without cutting it after the new bytes, the rest of the
    // old lines would remain behind "E".
    ASSERT_TRUE(fs.writeInPlace(path("protokoll.txt"), 6, "E\r\n").ok);
    EXPECT_EQ(fs.readFile(path("protokoll.txt")), "Kopf\r\nE\r\n");
    // Writing in place needs an existing file; a missing one is reported and not created.
    EXPECT_EQ(fs.writeInPlace(path("fehlt.txt"), 0, "x").reason, reasons::fileNotFound);
    EXPECT_FALSE(fs.fileExists(path("fehlt.txt")));
}

TEST_F(Win32FileSystemTest, ReadsAFileInPiecesOfAtMostOneMegabyte) {
    // Two megabytes and 5 bytes need at least three pieces, the last of which may be short.
    std::string large(2 * 1024 * 1024 + 5, '\0');
    for (std::size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 13 % 241);
    make("gross", large);
    std::string read;
    std::size_t largestPiece = 0;
    ASSERT_TRUE(fs.readPieces(path("gross"), [&](std::string_view piece) {
        read += piece;
        // Keeps the maximum over all calls, as a single piece that is too large would not show in
        // the joined text.
        largestPiece = std::max(largestPiece, piece.size());
    }));
    EXPECT_EQ(read, large);
    EXPECT_LE(largestPiece, 1024u * 1024u);
    EXPECT_FALSE(fs.readPieces(path("fehlt"), [](std::string_view) {}));
}

TEST_F(Win32FileSystemTest, SizesAndFreeSpace) {
    make("datei", "12345");
    EXPECT_EQ(fs.fileSize(path("datei")), 5u);
    EXPECT_FALSE(fs.fileSize(path("fehlt")));
    // An empty result keeps a folder apart from a file of size 0.
    EXPECT_FALSE(fs.fileSize(path(""))) << "a folder has no file size";
    const std::optional<std::uint64_t> free = fs.freeSpace(path(""));
    ASSERT_TRUE(free);
    EXPECT_GT(*free, 0u);
    EXPECT_FALSE(fs.freeSpace(path("Fehlt\\Auch")));
}

TEST_F(Win32FileSystemTest, ReadsPartsAsTheFakeDoes) {
    // The content is 5004 bytes long: "MZ" at 0, the filling from 2 to 5001 and "PE" at 5002.
    const std::string content = "MZ" + std::string(5000, 'x') + "PE";
    make("spiel.exe", content);
    FakeFileSystem fake;
    fake.addFile("C:\\spiel.exe", content);
    EXPECT_EQ(fs.readPart(path("spiel.exe"), 5002, 2), "PE");
    // In turn: a plain read, one that runs over the end with only 4 of its 100 bytes there, one
    // that starts exactly at the end, one far behind it, and one of no bytes.
    const std::pair<std::uint64_t, std::size_t> parts[] = {
        {0, 2}, {5000, 100}, {5004, 4}, {1u << 20, 4}, {0, 0}};
    for (const auto& [offset, count] : parts) {
        SCOPED_TRACE(std::to_string(offset) + " " + std::to_string(count));
        const std::optional<std::string> read = fs.readPart(path("spiel.exe"), offset, count);
        // Reading at or behind the end must still give a value. An empty optional is kept for a
        // file that cannot be read at all, as checked below the loop.
        ASSERT_TRUE(read);
        EXPECT_EQ(read, fake.readPart("C:\\spiel.exe", offset, count));
    }
    EXPECT_FALSE(fs.readPart(path("fehlt"), 0, 2));
    EXPECT_FALSE(fs.readPart(path(""), 0, 2)) << "a folder is no file";
}

TEST_F(Win32FileSystemTest, FoldersAndExistence) {
    make("datei", "x");
    EXPECT_TRUE(fs.createFolder(path("Neu")).ok);
    EXPECT_TRUE(fs.createFolder(path("Neu")).ok) << "an existing folder is no failure";
    // Only the last folder of a path is made; a missing parent is a failure, so callers create the
    // levels one by one.
    EXPECT_FALSE(fs.createFolder(path("Fehlt\\Neu")).ok);
    EXPECT_TRUE(fs.folderExists(path("Neu")));
    EXPECT_FALSE(fs.fileExists(path("Neu")));
    EXPECT_TRUE(fs.fileExists(path("datei")));
    EXPECT_FALSE(fs.folderExists(path("datei")));
}

TEST_F(Win32FileSystemTest, WritingReplacesWholeOrNotAtAll) {
    // The old text is the longer one, so any of it left behind the new text would show.
    make("skript.txt", "alter Inhalt, länger als der neue");
    ASSERT_TRUE(fs.writeFile(path("skript.txt"), "neu\r\n").ok);
    EXPECT_EQ(fs.readFile(path("skript.txt")), "neu\r\n");
    EXPECT_FALSE(fs.fileExists(path("skript.txt" + std::string(temporarySuffix))));

    {
        // Unlike the missing folder further down, this failure comes with a destination that
        // exists and has to survive it.
        const KernelHandle held = holdOpen(path("skript.txt"));
        EXPECT_FALSE(fs.writeFile(path("skript.txt"), "anders").ok);
    }
    EXPECT_EQ(fs.readFile(path("skript.txt")), "neu\r\n");
    EXPECT_FALSE(fs.fileExists(path("skript.txt" + std::string(temporarySuffix))))
        << "a failed write left its new file behind";
    EXPECT_FALSE(fs.writeFile(path("Fehlt\\skript.txt"), "x").ok);
}

TEST_F(Win32FileSystemTest, WritabilityIsToldWithoutChangingTheFile) {
    make("gta3.img", "archiv");
    EXPECT_TRUE(fs.checkWritable(path("gta3.img")).ok);
    {
        // The game reads its archive and lets others read it too, but not write.
        const KernelHandle reading(CreateFileW(toWide(path("gta3.img")).c_str(), GENERIC_READ,
                                               FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                               nullptr));
        // If this handle had not opened, nothing would hold the file and the next check would
        // prove nothing.
        ASSERT_TRUE(reading);
        EXPECT_EQ(fs.checkWritable(path("gta3.img")).reason, reasons::inUse);
    }
    {
        // A reader that shares writing does not stand in the way.
        const KernelHandle sharing(CreateFileW(toWide(path("gta3.img")).c_str(), GENERIC_READ,
                                               FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                               FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(sharing);
        EXPECT_TRUE(fs.checkWritable(path("gta3.img")).ok);
    }
    EXPECT_EQ(fs.readFile(path("gta3.img")), "archiv");
    EXPECT_EQ(fs.checkWritable(path("fehlt.img")).reason, reasons::fileNotFound);
}

TEST_F(Win32FileSystemTest, RemovingAFileThatIsNotThereSucceeds) {
    make("alt.log", "x");
    EXPECT_TRUE(fs.removeFile(path("alt.log")).ok);
    EXPECT_FALSE(fs.fileExists(path("alt.log")));
    // The file is gone by now, so this second call meets the missing file itself, while the last
    // check of the test lacks the folder too.
    EXPECT_TRUE(fs.removeFile(path("alt.log")).ok);
    EXPECT_FALSE(fs.readFile(path("alt.log")).has_value());
    EXPECT_TRUE(fs.removeFile(path("kein Ordner\\alt.log")).ok) << "nor is one in a folder that is not there";
}

} // namespace
} // namespace velmora::platform
