// A journal is applied only to the archive state it was written for. A save or a rebuild is killed while
// its journal exists, then the archive is replaced (as a player putting back a backup does): the next
// open must leave the file there as it is, keep the journal beside it under another name, and say so.

#include "imgarchive/archive_error.h"
#include "imgarchive/journal.h"
#include "imgarchive/text_encoding.h"
#include "imgarchive/tool/command_line.h"
#include "tests/imgarchive/archive_test_support.h"
#include "tests/imgarchive/faulty_file_system.h"

#include <gmock/gmock.h>

#include <functional>

namespace velmora::imgarchive::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

Layout numbered(const std::string& stem, std::size_t count) {
    Layout layout;
    for (std::size_t i = 0; i < count; ++i) {
        layout.emplace_back(numberedName(stem, i, ".dff"), 1 + i % 2);
    }
    return layout;
}

class JournalIdentityTest : public ArchiveFixture {
protected:
    JournalIdentityTest() {
        writeVersionTwo(img, versionTwoChain(fullFirstSector())); // 63 entries
        file("e1.dff", patterned(100, 1));
        file("new.txd", patterned(5000, 2));
        oldBytes = readBytes(img);
    }

    // Kills a save of two imports at the first change after which the journal is whole and the archive
    // already changed: a crash in the middle of writing the archive. Returns the journal's bytes.
    Bytes killASave() {
        for (std::size_t failAt = 0; failAt < 100; ++failAt) {
            writeBytes(img, oldBytes);
            FaultyFileSystem faulty(*fs, failAt, Fault::kill);
            try {
                Archive archive = Archive::open(faulty, img);
                archive.import(folder / "e1.dff");
                archive.import(folder / "new.txd");
                archive.save();
            } catch (const ArchiveError&) {
            }
            if (std::filesystem::exists(journal) && readBytes(img) != oldBytes &&
                decodeJournal(readBytes(journal))) {
                return readBytes(journal);
            }
            if (std::filesystem::exists(journal)) {
                std::filesystem::remove(journal);
            }
        }
        ADD_FAILURE() << "no kill left a whole journal beside a changed archive";
        return {};
    }

    // Runs -list and expects it to leave the archive as it is and keep the journal aside as `aside`; a
    // whole archive there then passes -check.
    void expectSetAside(const Bytes& journalBytes, const std::string& aside = "gta3.img.journal.fremd",
                        bool whole = true) {
        const Bytes archive = readBytes(img);
        EXPECT_EQ(runCommandLine({"-list", img}, *fs, console), exitSuccess);
        EXPECT_EQ(readBytes(img), archive);
        EXPECT_FALSE(std::filesystem::exists(journal));
        ASSERT_TRUE(std::filesystem::exists(folder / aside));
        EXPECT_EQ(readBytes(folder / aside), journalBytes);
        EXPECT_THAT(console.lines,
                    Contains(AllOf(HasSubstr("Warnung: gta3.img.journal"),
                                   HasSubstr("nicht angewendet, sondern beiseitegelegt als " + aside))));
        console.lines.clear();
        if (whole) {
            EXPECT_EQ(runCommandLine({"-check", img}, *fs, console), exitSuccess);
        }
    }

    const std::filesystem::path img = folder / "gta3.img";
    const std::filesystem::path journal = folder / "gta3.img.journal";
    Bytes oldBytes;
    RecordingReport console;
};

// Reproducer: -list exited 0 and had cut an archive of 80 entries to 63, with wrong bytes.
TEST_F(JournalIdentityTest, AJournalBesideAnotherArchiveIsKeptAsideNotApplied) {
    const Bytes journalBytes = killASave();
    writeVersionTwo(img, versionTwoChain(numbered("other", 80)));
    expectSetAside(journalBytes);
    EXPECT_EQ(recordsOf(img).size(), 80u);
}

// Every way the replaced file can differ from what the interrupted save can leave.
struct Replacement {
    const char* what;
    std::function<void(Bytes& crashed, const Bytes& old)> change;
};

void PrintTo(const Replacement& c, std::ostream* os) {
    *os << c.what;
}

class ReplacedArchiveTest : public JournalIdentityTest, public ::testing::WithParamInterface<Replacement> {};

TEST_P(ReplacedArchiveTest, IsLeftAsItIs) {
    const Bytes journalBytes = killASave();
    Bytes replaced = readBytes(img);
    GetParam().change(replaced, oldBytes);
    writeBytes(img, replaced);
    // What is there is a crashed save's mix, changed on top: not an archive -check passes.
    expectSetAside(journalBytes, "gta3.img.journal.fremd", false);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReplacedArchiveTest,
    ::testing::Values(
        Replacement{"the same length, one name of a record the save left alone changed",
                    [](Bytes& crashed, const Bytes&) { crashed[8 + 40 * 32 + 8] = 'x'; }},
        Replacement{"a byte of a record the save rewrote, neither old nor new",
                    [](Bytes& crashed, const Bytes&) { crashed[4] = 0x77; }},
        Replacement{"longer than the save ever made it",
                    [](Bytes& crashed, const Bytes&) { crashed.resize(crashed.size() + (1 << 20)); }},
        Replacement{"shorter than it was before the save",
                    [](Bytes& crashed, const Bytes& old) { crashed.resize(old.size() - 2048); }},
        Replacement{"a byte of data the save left alone changed, within the first 64 KiB",
                    [](Bytes& crashed, const Bytes&) { crashed[5 * 2048 + 100] ^= 0xFF; }}));

// The one replacement a roll-back may meet: the archive exactly as it was before the save (a backup made
// just before). Rolling back then changes nothing, and nothing needs telling.
TEST_F(JournalIdentityTest, ABackupOfTheStateBeforeTheSaveIsRolledBackToItself) {
    killASave();
    writeBytes(img, oldBytes);
    EXPECT_EQ(runCommandLine({"-list", img}, *fs, console), exitSuccess);
    EXPECT_EQ(readBytes(img), oldBytes);
    EXPECT_THAT(console.lines, Not(Contains(HasSubstr("Warnung"))));
    EXPECT_EQ(
        std::vector<std::filesystem::path>(std::filesystem::directory_iterator(folder.path()), {}).size(), 3u)
        << "gta3.img and the two files to import, nothing else";
}

// An older backup: the state before an earlier, committed save.
TEST_F(JournalIdentityTest, ABackupOlderThanTheLastSaveIsLeftAsItIs) {
    const Bytes backup = oldBytes;
    {
        Archive archive = Archive::open(*fs, img);
        archive.import(file("earlier.col", patterned(3000, 3)));
        archive.save();
    }
    oldBytes = readBytes(img);
    const Bytes journalBytes = killASave();
    writeBytes(img, backup);
    expectSetAside(journalBytes);
    EXPECT_EQ(readBytes(img), backup);
}

TEST_F(JournalIdentityTest, AFileThatIsNoJournalIsKeptAsideNotDeleted) {
    for (const Bytes& stranger : {readBytes(img), Bytes{'V', 'L', 'M', 'J', 'R', 'N', 'L', '1', 0, 0, 0, 0},
                                  Bytes{'h', 'e', 'l', 'l', 'o'}}) {
        writeBytes(journal, stranger);
        const auto aside = folder / "gta3.img.journal.fremd";
        std::filesystem::remove(aside);
        EXPECT_EQ(runCommandLine({"-list", img}, *fs, console), exitSuccess);
        EXPECT_EQ(readBytes(img), oldBytes);
        EXPECT_EQ(readBytes(aside), stranger);
        EXPECT_THAT(console.lines, Contains(HasSubstr("gta3.img.journal ist kein Journal dieses Werkzeugs")));
    }
}

TEST_F(JournalIdentityTest, AJournalCutShortIsDeleted) {
    const Bytes whole = killASave();
    writeBytes(img, oldBytes); // the crash came before anything was written
    for (const Bytes& cut : {Bytes{}, Bytes(whole.size(), 0), Bytes(whole.begin(), whole.begin() + 5),
                             Bytes(whole.begin(), whole.end() - 1)}) {
        writeBytes(journal, cut);
        EXPECT_EQ(runCommandLine({"-list", img}, *fs, console), exitSuccess);
        EXPECT_EQ(readBytes(img), oldBytes);
        EXPECT_FALSE(std::filesystem::exists(journal));
        EXPECT_FALSE(std::filesystem::exists(folder / "gta3.img.journal.fremd"));
    }
}

TEST_F(JournalIdentityTest, ASecondJournalSetAsideGetsANameOfItsOwn) {
    const Bytes first = killASave();
    writeVersionTwo(img, versionTwoChain(numbered("other", 80)));
    expectSetAside(first);
    writeBytes(img, oldBytes);
    const Bytes second = killASave();
    writeVersionTwo(img, versionTwoChain(numbered("third", 70)));
    expectSetAside(second, "gta3.img.journal.fremd2");
    EXPECT_EQ(readBytes(folder / "gta3.img.journal.fremd"), first);
}

TEST_F(JournalIdentityTest, AScriptSaysSoAndGoesOn) {
    const Bytes journalBytes = killASave();
    writeVersionTwo(img, versionTwoChain(numbered("other", 80)));
    std::string script = "-open \"" + scriptTextFromPath(img) + "\"\r\n-import \"" +
                         scriptTextFromPath(folder / "new.txd") + "\"\r\n-save\r\n-close\r\n";
    EXPECT_EQ(
        runCommandLine({"-script", file("script.txt", Bytes(script.begin(), script.end()))}, *fs, console),
        exitSuccess);
    EXPECT_THAT(console.lines, Contains(HasSubstr("Warnung: gta3.img.journal eines unterbrochenen Speicherns "
                                                  "gehört zu einem anderen Stand des Archivs")));
    EXPECT_EQ(readBytes(folder / "gta3.img.journal.fremd"), journalBytes);
    EXPECT_EQ(recordsOf(img).size(), 81u);
}

// A rebuild killed after its journal: the journal says to rename gta3.img.neu over gta3.img. Over another
// archive it must not, and the finished file of that rebuild is kept too.
TEST_F(JournalIdentityTest, ARebuildJournalBesideAnotherArchiveIsKeptAsideWithItsFile) {
    writeVersionTwo(img, {{"a.dff", 1, 2}, {"__free__", 3, 5}, {"b.txd", 8, 1}});
    const Bytes original = readBytes(img);
    const auto neu = folder / "gta3.img.neu";
    Bytes journalBytes;
    Bytes rebuilt;
    for (std::size_t failAt = 0; failAt < 100 && journalBytes.empty(); ++failAt) {
        writeBytes(img, original);
        FaultyFileSystem faulty(*fs, failAt, Fault::kill);
        RecordingReport ignored;
        runCommandLine({"-rebuild", img}, faulty, ignored);
        const auto whole =
            std::filesystem::exists(journal) ? decodeJournal(readBytes(journal)) : std::nullopt;
        if (std::filesystem::exists(neu) && whole && whole->kind == JournalKind::completeReplacement) {
            journalBytes = readBytes(journal);
            rebuilt = readBytes(neu);
        } else {
            std::filesystem::remove(journal);
            std::filesystem::remove(neu);
        }
    }
    ASSERT_FALSE(journalBytes.empty());
    writeVersionTwo(img, versionTwoChain(numbered("other", 80)));
    expectSetAside(journalBytes);
    EXPECT_EQ(readBytes(folder / "gta3.img.neu.fremd"), rebuilt);
    EXPECT_FALSE(std::filesystem::exists(neu));
    EXPECT_EQ(recordsOf(img).size(), 80u);
}

} // namespace
} // namespace velmora::imgarchive::testing
