// How far the undo's runs of the archive tool are, read from the files the tool writes, against a file
// system held in memory.

#include "installation/game_folder.h"
#include "installation/undo_progress.h"
#include "platform/fake/fake_file_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::install {
namespace {

// Percentages are derived from files whose number or size the tests set by hand: exported entries
// against those recorded, the archive's growth against the bytes to import, the replacement's size
// against the expected one. An empty optional means there is nothing to measure, which is not the
// same as 0 percent.
const GameFolder game("D:\\Spiele\\SA\\");

std::vector<RecordedEntry> entriesNamed(std::initializer_list<const char*> names) {
    std::vector<RecordedEntry> entries;
    for (const char* name : names)
        entries.push_back({.name = name, .sha256 = std::nullopt});
    return entries;
}

TEST(UndoProgressTest, TheExportCountsTheEntriesWrittenInTheScriptsOrder) {
    const std::vector<RecordedEntry> entries = entriesNamed({"a.dff", "b.dff", "c.dff", "d.dff", "e.dff"});
    const struct {
        int exported;
        std::optional<int> percent;
    } cases[] = {{0, 0}, {1, 20}, {3, 60}, {5, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exported);
        platform::FakeFileSystem fs;
        fs.addFolder(game.currentEntries());
        // Empty files will do, since an entry counts by being there: 3 of 5 give 60.
        for (int index = 0; index < c.exported; ++index)
            fs.addFile(game.currentEntry(entries[static_cast<std::size_t>(index)].name), "");
        EXPECT_EQ(ExportedPercent(fs, game, entries), c.percent);
    }
    platform::FakeFileSystem fs;
    EXPECT_EQ(ExportedPercent(fs, game, {}), std::nullopt) << "nothing to export: no share";
}

TEST(UndoProgressTest, TheRestoringRunCountsTheArchivesGrowthAgainstWhatItImports) {
    platform::FakeFileSystem fs;
    fs.addFile(game.archive(), std::string(3000, 'x'));
    EXPECT_EQ(RestoredPercent(fs, game, 3000, 4096), 0);
    fs.addFile(game.archive(), std::string(3000 + 1024, 'x'));
    // Growth is measured from the size before the run: 1024 of 4096 bytes are 25 percent. The 8192
    // below would be 200 and is capped.
    EXPECT_EQ(RestoredPercent(fs, game, 3000, 4096), 25);
    fs.addFile(game.archive(), std::string(3000 + 8192, 'x'));
    EXPECT_EQ(RestoredPercent(fs, game, 3000, 4096), 100) << "an estimate: never past the end";
    EXPECT_EQ(RestoredPercent(fs, game, 3000, 0), std::nullopt) << "only deletions: no measure";
}

TEST(UndoProgressTest, TheRewritingCountsTheReplacementBesideTheArchive) {
    platform::FakeFileSystem fs;
    fs.addFile(game.archive(), std::string(9000, 'x'));
    EXPECT_EQ(RewrittenPercent(fs, game, 4000), std::nullopt) << "not begun, or renamed already";
    fs.addFile(game.archive() + ".neu", std::string(1000, 'x'));
    // 1000 of the expected 4000 bytes; measured against the old archive's 9000 it would be 11.
    EXPECT_EQ(RewrittenPercent(fs, game, 4000), 25) << "not the old archive's size";
    fs.addFile(game.archive() + ".neu", std::string(5000, 'x'));
    EXPECT_EQ(RewrittenPercent(fs, game, 4000), 100);
}

} // namespace
} // namespace velmora::install
