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

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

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

    int runImportScript() {
        const std::string script = "-open \"" + scriptTextFromPath(img) + "\"\r\n-import \"" +
                                   scriptTextFromPath(folder / "new.txd") + "\"\r\n-save\r\n-close\r\n";
        return runCommandLine({"-script", file("script.txt", Bytes(script.begin(), script.end()))}, *fs,
                              console);
    }

    // Kills a rebuild once its journal says to rename the finished gta3.img.neu over gta3.img. Returns
    // the journal's bytes and the finished file's.
    std::pair<Bytes, Bytes> killARebuild() {
        writeVersionTwo(img, {{"a.dff", 1, 2}, {"__free__", 3, 5}, {"b.txd", 8, 1}});
        const Bytes original = readBytes(img);
        for (std::size_t failAt = 0; failAt < 100; ++failAt) {
            writeBytes(img, original);
            FaultyFileSystem faulty(*fs, failAt, Fault::kill);
            RecordingReport ignored;
            runCommandLine({"-rebuild", img}, faulty, ignored);
            const auto whole =
                std::filesystem::exists(journal) ? decodeJournal(readBytes(journal)) : std::nullopt;
            if (std::filesystem::exists(neu) && whole && whole->kind == JournalKind::completeReplacement) {
                return {readBytes(journal), readBytes(neu)};
            }
            std::filesystem::remove(journal);
            std::filesystem::remove(neu);
        }
        ADD_FAILURE() << "no kill left a rebuild's whole journal";
        return {};
    }

    const std::filesystem::path img = folder / "gta3.img";
    const std::filesystem::path journal = folder / "gta3.img.journal";
    const std::filesystem::path neu = folder / "gta3.img.neu";
    const std::filesystem::path damagedAside =
        folder.path() / std::filesystem::path(u8"gta3.img.journal.beschädigt");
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
    const auto [journalBytes, rebuilt] = killARebuild();
    ASSERT_FALSE(journalBytes.empty());
    writeVersionTwo(img, versionTwoChain(numbered("other", 80)));
    expectSetAside(journalBytes);
    EXPECT_EQ(readBytes(folder / "gta3.img.neu.fremd"), rebuilt);
    EXPECT_FALSE(std::filesystem::exists(neu));
    EXPECT_EQ(recordsOf(img).size(), 80u);
}

// Reproducer: a whole journal of an interrupted save with one byte hit was deleted as "cut short"; the
// half-written directory stayed, an entry was gone and -check said "In Ordnung".
struct Damage {
    const char* what;
    std::function<void(Bytes&)> hit;
    bool kindKnown; // the stage's header held, so the message can say whose journal it is
};

void PrintTo(const Damage& c, std::ostream* os) {
    *os << c.what;
}

// A stage's header: magic (8), kind (1), length (8), header checksum (8); then body and checksum (8).
const Damage damages[] = {
    {"a byte of the magic", [](Bytes& j) { j[2] ^= 0x01; }, false},
    {"its kind", [](Bytes& j) { j[8] ^= 0x04; }, false},
    {"its declared length", [](Bytes& j) { j[10] ^= 0x01; }, false},
    {"its header's checksum", [](Bytes& j) { j[20] ^= 0x80; }, false},
    {"a byte in its middle", [](Bytes& j) { j[j.size() / 2] ^= 0x01; }, true},
    {"its last byte", [](Bytes& j) { j.back() ^= 0x01; }, true},
    {"a byte more at its end", [](Bytes& j) { j.push_back(0x55); }, true},
    {"its declared length hit and its end cut off",
     [](Bytes& j) {
         j[10] ^= 0x01;
         j.resize(j.size() - 100);
     },
     false},
};

class DamagedJournalTest : public JournalIdentityTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedJournalTest, IsSetAsideSaidAndTheRunLeavesTheArchive) {
    Bytes journalBytes = killASave();
    const Bytes crashed = readBytes(img);
    GetParam().hit(journalBytes);
    writeBytes(journal, journalBytes);
    EXPECT_EQ(runImportScript(), exitFailure);
    EXPECT_THAT(console.lines,
                Contains(AllOf(HasSubstr("Fehler in Zeile 1: gta3.img.journal"), HasSubstr("ist beschädigt"),
                               HasSubstr("beiseitegelegt als gta3.img.journal.beschädigt"),
                               HasSubstr("gta3.img bleibt unverändert, bis du gta3.img.journal.beschädigt "
                                         "löschst, kann aber halb geschrieben sein"),
                               HasSubstr("spiele eine Sicherung zurück"))));
    if (GetParam().kindKnown) {
        EXPECT_THAT(console.lines, Contains(HasSubstr("gta3.img.journal eines unterbrochenen Speicherns ist "
                                                      "beschädigt")));
    }
    EXPECT_THAT(console.lines, Contains(HasSubstr("Fehler in Zeile 3: kein Archiv geöffnet")));
    EXPECT_EQ(readBytes(img), crashed);
    EXPECT_FALSE(std::filesystem::exists(journal));
    EXPECT_EQ(readBytes(damagedAside), journalBytes);
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedJournalTest, ::testing::ValuesIn(damages));

// The rebuild's files are renamed only once its journal is whole, so the archive is whole: the player is
// told to rebuild again, and that works.
TEST_F(JournalIdentityTest, ADamagedRebuildJournalSaysToRebuildAgain) {
    auto [journalBytes, rebuilt] = killARebuild();
    ASSERT_FALSE(journalBytes.empty());
    const Bytes original = readBytes(img);
    journalBytes[journalBytes.size() - 20] ^= 0x01;
    writeBytes(journal, journalBytes);
    EXPECT_EQ(runCommandLine({"-rebuild", img}, *fs, console), exitFailure);
    EXPECT_THAT(console.lines.back(),
                AllOf(HasSubstr("gta3.img.journal eines unterbrochenen Neuschreibens ist beschädigt"),
                      HasSubstr("gta3.img.neu dieses Neuschreibens"),
                      HasSubstr("lösche es und führe SparkCS -rebuild noch einmal aus")));
    EXPECT_EQ(readBytes(img), original);
    EXPECT_EQ(readBytes(damagedAside), journalBytes);
    EXPECT_EQ(readBytes(folder / "gta3.img.neu.fremd"), rebuilt);
    std::filesystem::remove(damagedAside);
    EXPECT_EQ(runCommandLine({"-rebuild", img}, *fs, console), exitSuccess);
    EXPECT_EQ(recordsOf(img), versionTwoChain({{"a.dff", 2}, {"b.txd", 1}}));
}

// A journal whose end is lost after its save or rebuild had acted upon it reads like one cut short by a
// crash before its flush. Reproducers: -check deleted it (and a version 1 rebuild's gta3.dir.neu), said
// "In Ordnung" over a directory missing 29 entries, or left 0 of 600 entries readable.
struct LateCut {
    const char* what;
    bool rebuild; // a version 1 rebuild killed between its two renames; else a save killed mid-write
    std::function<std::size_t(std::size_t)> cutTo;
};

void PrintTo(const LateCut& c, std::ostream* os) {
    *os << c.what;
}

class LateCutJournalTest : public JournalIdentityTest, public ::testing::WithParamInterface<LateCut> {
protected:
    // Kills a version 1 rebuild after gta3.img was replaced and before gta3.dir was.
    Bytes killARebuildBetweenItsRenames() {
        const std::vector<Record> records{{"a.dff", 0, 2}, {"__free__", 2, 5}, {"b.txd", 7, 1}};
        for (std::size_t failAt = 0; failAt < 100; ++failAt) {
            writeVersionOne(img, records);
            for (const auto& left : {journal, neu, dirNeu}) {
                std::filesystem::remove(left);
            }
            FaultyFileSystem faulty(*fs, failAt, Fault::kill);
            RecordingReport ignored;
            runCommandLine({"-rebuild", img}, faulty, ignored);
            if (std::filesystem::exists(journal) && !std::filesystem::exists(neu) &&
                std::filesystem::exists(dirNeu)) {
                return readBytes(journal);
            }
        }
        ADD_FAILURE() << "no kill left gta3.img replaced and gta3.dir.neu waiting";
        return {};
    }

    const std::filesystem::path dir = folder / "gta3.dir";
    const std::filesystem::path dirNeu = folder / "gta3.dir.neu";
};

TEST_P(LateCutJournalTest, IsDamagedNotCutShort) {
    const Bytes whole = GetParam().rebuild ? killARebuildBetweenItsRenames() : killASave();
    ASSERT_FALSE(whole.empty());
    const Bytes cut(whole.begin(),
                    whole.begin() + static_cast<std::ptrdiff_t>(GetParam().cutTo(whole.size())));
    writeBytes(journal, cut);
    const Bytes crashed = readBytes(img);
    const Bytes waiting = GetParam().rebuild ? readBytes(dirNeu) : Bytes{};

    EXPECT_EQ(runCommandLine({"-check", img}, *fs, console), exitFailure);
    EXPECT_THAT(console.lines, Contains(AllOf(HasSubstr("ist beschädigt"),
                                              HasSubstr("beiseitegelegt als gta3.img.journal.beschädigt"),
                                              HasSubstr("spiele eine Sicherung zurück"))));
    EXPECT_THAT(console.lines, Not(Contains(HasSubstr("In Ordnung"))));
    EXPECT_EQ(readBytes(img), crashed);
    EXPECT_FALSE(std::filesystem::exists(journal));
    EXPECT_EQ(readBytes(damagedAside), cut);
    if (GetParam().rebuild) {
        EXPECT_EQ(readBytes(folder / "gta3.dir.neu.fremd"), waiting);
        EXPECT_THAT(
            console.lines,
            Contains(AllOf(HasSubstr("; die Datei gta3.dir.neu dieses Neuschreibens ist beiseitegelegt als "
                                     "gta3.dir.neu.fremd. gta3.img und gta3.dir bleiben unverändert"),
                           HasSubstr("löschst, können aber halb geschrieben sein"))));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LateCutJournalTest,
    ::testing::Values(LateCut{"a save's, one byte short", false, [](std::size_t n) { return n - 1; }},
                      LateCut{"a save's, cut to half", false, [](std::size_t n) { return n / 2; }},
                      LateCut{"a version 1 rebuild's, one byte short", true,
                              [](std::size_t n) { return n - 1; }},
                      LateCut{"a version 1 rebuild's, cut into its second stage", true,
                              [](std::size_t n) { return n - 10; }}));

// Reproducer: once a damaged journal was set aside, the next -check said "In Ordnung" on the half-written
// archive and scripts wrote into it. While it lies there every run says why; only reading is allowed.
struct AfterDamage {
    const char* option; // or a script of an -import and a -save when null
    int exit;
    const char* says;
};

void PrintTo(const AfterDamage& c, std::ostream* os) {
    *os << (c.option ? c.option : "a script");
}

class DamagedJournalAsideTest : public JournalIdentityTest,
                                public ::testing::WithParamInterface<AfterDamage> {};

TEST_P(DamagedJournalAsideTest, RefusesWritesAndSaysWhy) {
    Bytes journalBytes = killASave();
    journalBytes[journalBytes.size() / 2] ^= 0x01;
    writeBytes(journal, journalBytes);
    RecordingReport first;
    EXPECT_EQ(runCommandLine({"-list", img}, *fs, first), exitFailure);
    ASSERT_TRUE(std::filesystem::exists(damagedAside));
    const Bytes crashed = readBytes(img);

    const char* option = GetParam().option;
    EXPECT_EQ(option ? runCommandLine({option, img}, *fs, console) : runImportScript(), GetParam().exit);
    EXPECT_THAT(console.lines, Contains(AllOf(HasSubstr(GetParam().says),
                                              HasSubstr("wird nicht verändert, solange gta3.img.journal."
                                                        "beschädigt daneben liegt"))));
    EXPECT_THAT(console.lines, Not(Contains(HasSubstr("In Ordnung"))));
    EXPECT_EQ(readBytes(img), crashed);

    // Once the player has put a backup back and removed it, the archive takes changes again.
    writeBytes(img, oldBytes);
    std::filesystem::remove(damagedAside);
    console.lines.clear();
    EXPECT_EQ(runImportScript(), exitSuccess);
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedJournalAsideTest,
                         ::testing::Values(AfterDamage{"-check", exitFailure, "Fehler: gta3.img"},
                                           AfterDamage{"-list", exitSuccess, "Warnung: gta3.img"},
                                           AfterDamage{"-rebuild", exitFailure, "Fehler: gta3.img"},
                                           AfterDamage{nullptr, exitFailure, "Fehler in Zeile 1: gta3.img"}));

// Reproducer: any open, -list too, deleted a gta3.img.neu that had no journal beside it.
TEST_F(JournalIdentityTest, AReplacementFileWithoutAJournalIsSetAsideNotDeleted) {
    const Bytes players = patterned(5000, 9);
    writeBytes(neu, players);
    EXPECT_EQ(runCommandLine({"-list", img}, *fs, console), exitSuccess);
    EXPECT_THAT(console.lines, Contains(AllOf(HasSubstr("Warnung: gta3.img.neu liegt ohne Journal"),
                                              HasSubstr("beiseitegelegt als gta3.img.neu.fremd"))));
    EXPECT_EQ(readBytes(folder / "gta3.img.neu.fremd"), players);
    EXPECT_FALSE(std::filesystem::exists(neu));
    EXPECT_EQ(readBytes(img), oldBytes);
}

// Only the process that holds the archive removes a journal, and only the one it wrote or read.
TEST_F(JournalIdentityTest, AJournalChangedSinceItWasWrittenIsNotRemoved) {
    const ArchivePaths paths = ArchivePaths::of(img);
    HeldJournal held =
        writeJournal(*fs, paths, Journal{JournalKind::rebuildStarted, {}, {}, {{FileRole::data, {}}}});
    held.close();
    Bytes other = held.bytes();
    other.back() ^= 0x01;
    writeBytes(journal, other);
    ArchiveFiles files = openArchiveFiles(*fs, paths, OpenMode::readWrite);
    EXPECT_THROW(removeOwnJournal(*fs, paths, std::move(held)), ArchiveError);
    EXPECT_EQ(readBytes(journal), other);
}

// What a journal file's bytes are, for every way its writing can be cut short and every way it can be hit.
struct Reading {
    const char* what;
    std::function<Bytes(const Bytes& save, const Bytes& started, const Bytes& replaced)> bytes;
    JournalState state;
    std::size_t wholeStages;
};

void PrintTo(const Reading& c, std::ostream* os) {
    *os << c.what;
}

class JournalReadingTest : public ::testing::TestWithParam<Reading> {};

Bytes joined(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Bytes firstOf(const Bytes& bytes, std::size_t count) {
    return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
}

TEST_P(JournalReadingTest, TellsCutShortFromWholeDamagedAndForeign) {
    Journal save{JournalKind::rollBack, {}, {}, {}};
    save.changed.push_back({FileRole::data, 4096, 8192, 4096, 77, {{8, Bytes(64, 1), Bytes(64, 2)}}});
    const Journal started{JournalKind::rebuildStarted, {}, {}, {{FileRole::data, {4096, 4096, 1}}}};
    Journal replaced{JournalKind::completeReplacement, {}, {}, {}};
    replaced.replaced.push_back({FileRole::data, {4096, 4096, 1}, {2048, 2048, 2}});
    const JournalReading reading = readJournalBytes(
        GetParam().bytes(encodeJournal(save), encodeJournal(started), encodeJournal(replaced)));
    EXPECT_EQ(reading.state, GetParam().state);
    EXPECT_EQ(reading.stages.size(), GetParam().wholeStages);
}

INSTANTIATE_TEST_SUITE_P(Table, JournalReadingTest,
                         ::testing::Values(Reading{"empty", [](auto&, auto&, auto&) { return Bytes{}; },
                                                   JournalState::cutShort, 0},
                                           Reading{"zeros",
                                                   [](auto& s, auto&, auto&) { return Bytes(s.size(), 0); },
                                                   JournalState::cutShort, 0},
                                           Reading{"part of the magic",
                                                   [](auto& s, auto&, auto&) { return firstOf(s, 5); },
                                                   JournalState::cutShort, 0},
                                           Reading{"a header but for its last byte",
                                                   [](auto& s, auto&, auto&) { return firstOf(s, 24); },
                                                   JournalState::cutShort, 0},
                                           Reading{"the header and half the body",
                                                   [](auto& s, auto&, auto&) { return firstOf(s, 25 + 40); },
                                                   JournalState::cutShort, 0},
                                           Reading{
                                               "all but the last byte",
                                               [](auto& s, auto&, auto&) { return firstOf(s, s.size() - 1); },
                                               JournalState::cutShort, 0},
                                           Reading{"a whole save's", [](auto& s, auto&, auto&) { return s; },
                                                   JournalState::whole, 1},
                                           Reading{"a whole save's, one byte hit",
                                                   [](auto& s, auto&, auto&) {
                                                       Bytes hit = s;
                                                       hit[40] ^= 0x10;
                                                       return hit;
                                                   },
                                                   JournalState::damaged, 0},
                                           Reading{"a save's cut short, its length hit",
                                                   [](auto& s, auto&, auto&) {
                                                       Bytes hit = firstOf(s, s.size() - 10);
                                                       hit[12] ^= 0x01;
                                                       return hit;
                                                   },
                                                   JournalState::damaged, 0},
                                           Reading{
                                               "a save's and more",
                                               [](auto& s, auto&, auto&) { return joined(s, Bytes(3, 0)); },
                                               JournalState::damaged, 1},
                                           Reading{"another format's",
                                                   [](auto&, auto&, auto&) {
                                                       return Bytes{'V', 'L', 'M', 'J', 'R', 'N',
                                                                    'L', '2', 1,   0,   0};
                                                   },
                                                   JournalState::foreign, 0},
                                           Reading{"a rebuild's start alone",
                                                   [](auto&, auto& b, auto&) { return b; },
                                                   JournalState::whole, 1},
                                           Reading{"a rebuild's start and zeros",
                                                   [](auto&, auto& b, auto& r) {
                                                       return joined(b, Bytes(r.size(), 0));
                                                   },
                                                   JournalState::cutShort, 1},
                                           Reading{"a rebuild's start and part of its replacement",
                                                   [](auto&, auto& b, auto& r) {
                                                       return joined(b, firstOf(r, r.size() / 2));
                                                   },
                                                   JournalState::cutShort, 1},
                                           Reading{"a whole rebuild's",
                                                   [](auto&, auto& b, auto& r) { return joined(b, r); },
                                                   JournalState::whole, 2},
                                           Reading{"a whole rebuild's, its replacement hit",
                                                   [](auto&, auto& b, auto& r) {
                                                       Bytes hit = joined(b, r);
                                                       hit[hit.size() - 30] ^= 0x01;
                                                       return hit;
                                                   },
                                                   JournalState::damaged, 1},
                                           Reading{"a replacement without its start",
                                                   [](auto&, auto&, auto& r) { return r; },
                                                   JournalState::damaged, 0},
                                           Reading{"a save's, then a rebuild's start",
                                                   [](auto& s, auto& b, auto&) { return joined(s, b); },
                                                   JournalState::damaged, 1}));
} // namespace
} // namespace velmora::imgarchive::testing
