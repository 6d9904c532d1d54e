// Saves and rebuilds interrupted at every change they make to a file, through the file layer the library
// works on: after recovery the archive is exactly the old or exactly the new one (or, of two saves, the
// first one's), and passes -check.

#include "imgarchive/archive.h"
#include "imgarchive/archive_error.h"
#include "imgarchive/script_run.h"
#include "imgarchive/text_encoding.h"
#include "imgarchive/tool/command_line.h"
#include "tests/imgarchive/archive_builder.h"
#include "tests/imgarchive/faulty_file_system.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>

namespace velmora::imgarchive::testing {
namespace {

class SilentReport final : public Report {
public:
    void line(std::string_view) override {}
};

// The bytes of an archive's files; a version 2 archive has no directory file.
struct ArchiveState {
    Bytes data;
    Bytes directory;
    friend bool operator==(const ArchiveState&, const ArchiveState&) = default;
};

struct Scenario {
    const char* what;
    std::function<void(const TempFolder&)> build;            // the archive and the files to import
    std::function<void(const TempFolder&, FileSystem&)> act; // what gets interrupted
    // Of an act that saves twice: its first save alone, whose archive an interruption may leave too.
    std::function<void(const TempFolder&, FileSystem&)> firstSave = {};
};

void PrintTo(const Scenario& c, std::ostream* os) {
    *os << c.what;
}

std::filesystem::path archiveIn(const TempFolder& folder) {
    return folder / "gta3.img";
}

ArchiveState stateOf(const TempFolder& folder) {
    const auto directory = folder / "gta3.dir";
    return {readBytes(archiveIn(folder)),
            std::filesystem::exists(directory) ? readBytes(directory) : Bytes{}};
}

void importFiles(const TempFolder& folder) {
    writeBytes(folder / "e1.dff", patterned(100, 1));     // smaller than the entry it replaces
    writeBytes(folder / "E2.DFF", patterned(9000, 2));    // bigger
    writeBytes(folder / "new.txd", patterned(5000, 3));   // new
    writeBytes(folder / "other.col", patterned(2048, 4)); // new, exactly one sector
}

constexpr std::array importNames{"e1.dff", "E2.DFF", "new.txd", "other.col"};

// One script: each group of imports followed by a -save.
void runImportsSavedIn(const TempFolder& folder, FileSystem& fs,
                       std::initializer_list<std::span<const char* const>> saves) {
    std::string script = "-open \"" + scriptTextFromPath(archiveIn(folder)) + "\"\r\n";
    for (const std::span<const char* const> names : saves) {
        for (const char* name : names) {
            script += "-import \"" + scriptTextFromPath(folder / name) + "\"\r\n";
        }
        script += "-save\r\n";
    }
    script += "-close\r\n";
    SilentReport report;
    runScript(fs, script, report);
}

void runImportScript(const TempFolder& folder, FileSystem& fs) {
    runImportsSavedIn(folder, fs, {importNames});
}

// The first save's removal of its journal becomes durable with the second save's journal, while what
// the first save wrote to the archive is on the device only if it was flushed.
void importAndSave(const TempFolder& folder, FileSystem& fs) {
    runImportsSavedIn(folder, fs, {std::span(importNames).first(2)});
}

void importSaveImportSave(const TempFolder& folder, FileSystem& fs) {
    runImportsSavedIn(folder, fs, {std::span(importNames).first(2), std::span(importNames).subspan(2)});
}

// The undo's form: the originals kept first, then replaced, a removal, an entry that was not there.
void runExportScript(const TempFolder& folder, FileSystem& fs) {
    std::string script = "-open \"" + scriptTextFromPath(archiveIn(folder)) + "\"\r\n";
    for (const char* name : {"e1.dff", "e2.dff", "new.txd"}) {
        script +=
            "-export \"" + std::string(name) + "\" \"" + scriptTextFromPath(folder / name) + ".orig\"\r\n";
    }
    script += "-import \"" + scriptTextFromPath(folder / "e1.dff") + "\"\r\n";
    script += "-delete \"e3.dff\"\r\n-save\r\n-close\r\n";
    SilentReport report;
    runScript(fs, script, report);
}

void rebuild(const TempFolder& folder, FileSystem& fs) {
    SilentReport report;
    runCommandLine({"-rebuild", archiveIn(folder)}, fs, report);
}

const Scenario scenarios[] = {
    {"version 2 save with replacements and a growing directory",
     [](const TempFolder& folder) {
         writeVersionTwo(archiveIn(folder), versionTwoChain(fullFirstSector()));
         importFiles(folder);
     },
     runImportScript},
    {"version 2 save with exports and a removal",
     [](const TempFolder& folder) {
         writeVersionTwo(archiveIn(folder), versionTwoChain({{"e1.dff", 2}, {"e2.dff", 1}, {"e3.dff", 4}}));
         importFiles(folder);
     },
     runExportScript},
    {"version 1 save",
     [](const TempFolder& folder) {
         writeVersionOne(archiveIn(folder), chainOf({{"e1.dff", 2}, {"e2.dff", 1}, {"e3.dff", 4}}, 0));
         importFiles(folder);
     },
     runImportScript},
    {"version 2 rebuild",
     [](const TempFolder& folder) {
         writeVersionTwo(archiveIn(folder),
                         {{"a.dff", 1, 2}, {"__free__", 3, 5}, {"b.txd", 8, 1}, {"c.col", 9, 1}});
     },
     rebuild},
    {"version 1 rebuild",
     [](const TempFolder& folder) {
         writeVersionOne(archiveIn(folder), {{"a.dff", 0, 2}, {"__free__", 2, 5}, {"b.txd", 7, 1}});
     },
     rebuild},
    {"version 2, two saves in one script",
     [](const TempFolder& folder) {
         writeVersionTwo(archiveIn(folder), versionTwoChain({{"e1.dff", 2}, {"e2.dff", 1}, {"e3.dff", 4}}));
         importFiles(folder);
     },
     importSaveImportSave, importAndSave},
    {"version 1, two saves in one script",
     [](const TempFolder& folder) {
         writeVersionOne(archiveIn(folder), chainOf({{"e1.dff", 2}, {"e2.dff", 1}, {"e3.dff", 4}}, 0));
         importFiles(folder);
     },
     importSaveImportSave, importAndSave},
};

class FaultTest : public ::testing::TestWithParam<Scenario> {
protected:
    // The states an interruption may leave: the archive before and after an uninterrupted run.
    void SetUp() override {
        const TempFolder folder;
        GetParam().build(folder);
        oldState = stateOf(folder);
        FaultyFileSystem counting(*fs, FaultyFileSystem::never, Fault::kill);
        GetParam().act(folder, counting);
        newState = stateOf(folder);
        for (const auto& path : std::filesystem::directory_iterator(folder.path())) {
            if (path.path().extension() == ".orig") {
                written[path.path().filename()] = readBytes(path.path());
            }
        }
        changes = counting.changes();
        ASSERT_NE(newState, oldState);
        ASSERT_GT(changes, 0u);
        if (GetParam().firstSave) {
            const TempFolder first;
            GetParam().build(first);
            GetParam().firstSave(first, *fs);
            firstSaveState = stateOf(first);
            ASSERT_NE(firstSaveState, oldState);
            ASSERT_NE(firstSaveState, newState);
        }
    }

    // Interrupts the run at `failAt`, or just after it ended when that is past its last change, and
    // leaves the folder as the crash did.
    void interrupt(const TempFolder& folder, std::size_t failAt, Fault fault) {
        GetParam().build(folder);
        FaultyFileSystem faulty(*fs, failAt, fault);
        GetParam().act(folder, faulty);
        if (failAt == changes) {
            faulty.crashNow();
        }
        ASSERT_TRUE(faulty.crashed()) << "change " << failAt;
    }

    // Recovers with a working file layer and checks what is left; returns whether it is the new state.
    bool expectOldOrNewAfterRecovery(const TempFolder& folder, const std::string& where) {
        { const Archive recovered = Archive::open(*fs, archiveIn(folder)); }
        const ArchiveState state = stateOf(folder);
        EXPECT_TRUE(state == oldState || state == newState || state == firstSaveState) << where;
        SilentReport report;
        EXPECT_EQ(runCommandLine({"-check", archiveIn(folder)}, *fs, report), exitSuccess) << where;
        const auto left =
            std::vector<std::filesystem::path>(std::filesystem::directory_iterator(folder.path()), {});
        for (const auto& path : left) {
            // Nothing left over, and nothing set aside: the journal of every state an interruption leaves
            // fits the archive it was written for.
            const std::string name = path.filename().string();
            EXPECT_EQ(path.extension() == ".journal" || path.extension() == ".neu" ||
                          name.find(".fremd") != std::string::npos,
                      false)
                << path << " " << where;
            // An export is there whole or not at all; its temporary file may be left, which the
            // installer's next run removes.
            if (path.extension() == ".orig") {
                EXPECT_EQ(readBytes(path), written.at(path.filename())) << path << " " << where;
            }
        }
        return state == newState;
    }

    std::unique_ptr<FileSystem> fs = makeNativeFileSystem();
    ArchiveState oldState;
    ArchiveState newState;
    std::optional<ArchiveState> firstSaveState;     // of a scenario that saves twice
    std::map<std::filesystem::path, Bytes> written; // the exports of an uninterrupted run
    std::size_t changes = 0;
};

TEST_P(FaultTest, EveryInterruptionRecoversToTheOldOrTheNewArchive) {
    for (const Fault fault : {Fault::kill, Fault::powerLossAll, Fault::powerLossEveryOther}) {
        for (std::size_t failAt = 0; failAt <= changes; ++failAt) {
            const TempFolder folder;
            interrupt(folder, failAt, fault);
            expectOldOrNewAfterRecovery(folder, "fault " + std::to_string(static_cast<int>(fault)) +
                                                    " at change " + std::to_string(failAt) + " of " +
                                                    std::to_string(changes));
        }
    }
}

TEST_P(FaultTest, ARecoveryInterruptedInTurnStillEndsInTheOldOrTheNewArchive) {
    for (std::size_t failAt = 0; failAt <= changes; ++failAt) {
        for (std::size_t recoveryFailAt = 0;; ++recoveryFailAt) {
            const TempFolder folder;
            interrupt(folder, failAt, Fault::kill);
            FaultyFileSystem faulty(*fs, recoveryFailAt, Fault::powerLossAll);
            try {
                const Archive recovered = Archive::open(faulty, archiveIn(folder));
            } catch (const ArchiveError&) {
                // The recovery was cut short; the next open must finish it.
            }
            expectOldOrNewAfterRecovery(folder, "change " + std::to_string(failAt) + ", then change " +
                                                    std::to_string(recoveryFailAt) + " of the recovery");
            if (!faulty.crashed()) {
                break;
            }
        }
    }
}

TEST(FaultOutcomeTest, ARebuildInterruptedAfterItsJournalEndsAsTheNewArchive) {
    const Scenario& scenario = scenarios[3];
    auto fs = makeNativeFileSystem();
    bool sawOld = false;
    bool sawNew = false;
    for (std::size_t failAt = 0;; ++failAt) {
        const TempFolder folder;
        scenario.build(folder);
        const ArchiveState before = stateOf(folder);
        FaultyFileSystem faulty(*fs, failAt, Fault::powerLossAll);
        scenario.act(folder, faulty);
        if (!faulty.crashed()) {
            break;
        }
        { const Archive recovered = Archive::open(*fs, archiveIn(folder)); }
        (stateOf(folder) == before ? sawOld : sawNew) = true;
    }
    EXPECT_TRUE(sawOld);
    EXPECT_TRUE(sawNew);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, FaultTest, ::testing::ValuesIn(scenarios));

// An error that goes away again (a disk full for a moment): the failed save is undone at once, the
// imports stay queued, and saving again gives the new archive.
TEST(PassingErrorTest, AFailedSaveIsUndoneAtOnceAndTheNextSaveSucceeds) {
    auto fs = makeNativeFileSystem();
    for (const Scenario& scenario : {scenarios[0], scenarios[2]}) {
        const TempFolder uninterrupted;
        scenario.build(uninterrupted);
        const ArchiveState oldState = stateOf(uninterrupted);
        FaultyFileSystem counting(*fs, FaultyFileSystem::never, Fault::kill);
        scenario.act(uninterrupted, counting);
        const ArchiveState newState = stateOf(uninterrupted);
        for (std::size_t failAt = 0; failAt < counting.changes(); ++failAt) {
            const TempFolder folder;
            scenario.build(folder);
            FaultyFileSystem faulty(*fs, failAt, Fault::passingError);
            Archive archive = Archive::open(faulty, archiveIn(folder));
            for (const char* name : importNames) {
                archive.import(folder / name);
            }
            EXPECT_THROW(archive.save(), ArchiveError) << scenario.what << ", change " << failAt;
            EXPECT_EQ(stateOf(folder), oldState) << scenario.what << ", change " << failAt;
            EXPECT_FALSE(std::filesystem::exists(folder / "gta3.img.journal")) << failAt;
            EXPECT_EQ(archive.pendingCount(), importNames.size());
            archive.save();
            EXPECT_EQ(stateOf(folder), newState) << scenario.what << ", change " << failAt;
        }
    }
}

} // namespace
} // namespace velmora::imgarchive::testing
