// What a script run asks of the device, in order: the flushes an all-or-nothing save needs and no other.
// The fault test shows that these suffice (a power loss there loses what was not flushed, names too);
// this one keeps a run from paying for more, the log's creation included. The result file is written
// whole, as every file the installer reads.

#include "imgarchive/text_encoding.h"
#include "imgarchive/tool/command_line.h"
#include "tests/imgarchive/archive_test_support.h"

#include <gmock/gmock.h>

namespace velmora::imgarchive::testing {
namespace {

// The real file layer, noting every call that waits for the device.
class RecordingFileSystem final : public ForwardingFileSystem {
public:
    using ForwardingFileSystem::ForwardingFileSystem;

    // Opening is not noted itself; the wrapper is what makes later flushes visible. It keeps the
    // name the file was opened under, so the result file's flush appears under its temporary name.
    // Bare file names keep the list independent of the test folder.
    std::unique_ptr<File> open(const std::filesystem::path& path, OpenMode mode) override {
        return std::make_unique<RecordingFile>(ForwardingFileSystem::open(path, mode),
                                               path.filename().string(), calls);
    }
    // Noted before the call is passed on, as in the other methods here, so a call that throws
    // still stands in the list.
    void flushFolderOf(const std::filesystem::path& path) override {
        calls.push_back("flush the folder of " + path.filename().string());
        ForwardingFileSystem::flushFolderOf(path);
    }
    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        calls.push_back("rename " + from.filename().string());
        ForwardingFileSystem::rename(from, to);
    }
    // Labelled differently from removeWithoutFlush, so a save that took this dearer way to drop
    // its journal would no longer match the expected list.
    void remove(const std::filesystem::path& path) override {
        calls.push_back("remove and flush the folder " + path.filename().string());
        ForwardingFileSystem::remove(path);
    }
    // Both table rows expect this label for the journal, after the archive's own flushes.
    void removeWithoutFlush(const std::filesystem::path& path) override {
        calls.push_back("remove " + path.filename().string());
        ForwardingFileSystem::removeWithoutFlush(path);
    }

    // One list for the file system and its open files, which gives a single order across all of
    // them. An order kept per file could not show that the journal's flush comes before the
    // archive's.
    std::vector<std::string> calls;

private:
    class RecordingFile final : public ForwardingFile {
    public:
        RecordingFile(std::unique_ptr<File> inner, std::string name, std::vector<std::string>& calls)
            : ForwardingFile(std::move(inner))
            , name_(std::move(name))
            , calls_(calls) {}
        // The one override of this class, so reads and writes leave no trace in the list.
        void flush() override {
            calls_.push_back("flush " + name_);
            ForwardingFile::flush();
        }

    private:
        std::string name_;
        // Refers to the list of the file system that opened the file, so the file must not outlive
        // that object.
        std::vector<std::string>& calls_;
    };
};

struct DurabilityCase {
    const char* what;
    ArchiveVersion version;
    // The complete list, not a selection: it is compared for equality.
    std::vector<std::string> calls;
};

class SaveDurabilityTest : public ArchiveFixture, public ::testing::WithParamInterface<DurabilityCase> {};

TEST_P(SaveDurabilityTest, AScriptRunFlushesTheJournalThenItsNameThenTheArchiveAndNothingElse) {
    // Names and sizes in sectors. The script below replaces b.txd and adds new.dff, so one save
    // covers both kinds of import.
    const Layout stock{{"a.dff", 1}, {"b.txd", 2}, {"c.col", 1}};
    const auto img = folder / "gta3.img";
    if (GetParam().version == ArchiveVersion::v2) {
        writeVersionTwo(img, versionTwoChain(stock));
    } else {
        // The chain starts at sector 0 because version 1 keeps its directory in a separate file,
        // gta3.dir.
        writeVersionOne(img, chainOf(stock, 0));
    }
    const std::string text = "-open \"" + scriptTextFromPath(img) + "\"\r\n-import \"" +
                             scriptTextFromPath(file("b.txd", patterned(5000, 1))) + "\"\r\n-import \"" +
                             scriptTextFromPath(file("new.dff", patterned(300, 2))) +
                             "\"\r\n-save\r\n-close\r\n";
    const auto script = file("script.txt", Bytes(text.begin(), text.end()));
    // Created after the archive, the imports and the script are written, so the list holds only
    // what the run itself does.
    RecordingFileSystem recording(*fs);
    RecordingReport console;

    EXPECT_EQ(runCommandLine({"-script", script}, recording, console), exitSuccess);

    // An extra, missing or swapped call fails here. A flush of the log would also show up, since
    // no row lists one.
    EXPECT_EQ(recording.calls, GetParam().calls);
    EXPECT_FALSE(fs->exists(folder / "gta3.img.journal"));
    EXPECT_EQ(gameView(img)["new.dff"], padded(patterned(300, 2)));
}

// The journal and its name must be on the device before the archive changes, and the journal may
// go only after the archive is flushed; otherwise a power loss could leave a half-written archive
// with nothing to repair it from. Version 1 has one more step, the flush of gta3.dir. The lambda
// turns `what` into the test name, so it must be unique and made of characters GoogleTest allows
// there.
INSTANTIATE_TEST_SUITE_P(
    Versions, SaveDurabilityTest,
    ::testing::Values(
        DurabilityCase{"v2",
                       ArchiveVersion::v2,
                       {"flush gta3.img.journal", "flush the folder of gta3.img.journal", "flush gta3.img",
                        "remove gta3.img.journal", "flush script.ergebnis.velmora-neu",
                        "rename script.ergebnis.velmora-neu"}},
        DurabilityCase{"v1",
                       ArchiveVersion::v1,
                       {"flush gta3.img.journal", "flush the folder of gta3.img.journal", "flush gta3.img",
                        "flush gta3.dir", "remove gta3.img.journal", "flush script.ergebnis.velmora-neu",
                        "rename script.ergebnis.velmora-neu"}}),
    [](const auto& testCase) { return std::string(testCase.param.what); });

} // namespace
} // namespace velmora::imgarchive::testing
