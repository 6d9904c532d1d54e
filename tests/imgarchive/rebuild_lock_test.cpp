// A rebuild holds the archive from its start until its replacement is complete. Another run that tries
// its script at the moment the rebuild renames its new file into place, or removes its journal, fails at
// its -open and changes nothing; the rebuild then completes, and only the rebuild removes its journal.
// Reproducer: the other run completed the rebuild itself and began its save; the rebuild then removed
// that save's journal, so a crash in the save lost an entry while -check passed.

#include "imgarchive/archive_error.h"
#include "imgarchive/text_encoding.h"
#include "imgarchive/tool/command_line.h"
#include "tests/imgarchive/archive_test_support.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace velmora::imgarchive::testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

enum class Step { renameIntoPlace, removeJournal };

// The real file layer, running `pause` once just before the step named: the seam that stops the rebuild
// there while another run tries its script.
class PausingFileSystem final : public ForwardingFileSystem {
public:
    PausingFileSystem(FileSystem& inner, Step step, std::function<void()> pause)
        : ForwardingFileSystem(inner)
        , step_(step)
        , pause_(std::move(pause)) {}

    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        pauseAt(Step::renameIntoPlace, from.extension() == ".neu");
        ForwardingFileSystem::rename(from, to);
    }
    void remove(const std::filesystem::path& path) override {
        pauseAt(Step::removeJournal, path.extension() == ".journal");
        ForwardingFileSystem::remove(path);
    }

    bool paused() const { return paused_; }

private:
    void pauseAt(Step step, bool matches) {
        if (step == step_ && matches && !paused_) {
            paused_ = true;
            pause_();
        }
    }

    Step step_;
    std::function<void()> pause_;
    bool paused_ = false;
};

struct Moment {
    const char* what;
    Step step;
    bool childProcess; // the other run in a process of its own, or with handles of its own in this one
    const char* refusal;
};

void PrintTo(const Moment& c, std::ostream* os) {
    *os << c.what;
}

class RebuildLockTest : public ArchiveFixture, public ::testing::WithParamInterface<Moment> {
protected:
    RebuildLockTest() {
        writeVersionTwo(img, {{"a.dff", 1, 2}, {"__free__", 3, 5}, {"b.txd", 8, 1}});
        file("new.dff", patterned(3000, 1));
        const std::string text = "-open \"" + scriptTextFromPath(img) + "\"\r\n-import \"" +
                                 scriptTextFromPath(folder / "new.dff") + "\"\r\n-save\r\n-close\r\n";
        script = file("script.txt", Bytes(text.begin(), text.end()));
    }

    // The other run's exit status; what it reported is in its log.
    int runOtherScript() {
        RecordingReport ignored;
#ifndef _WIN32
        if (GetParam().childProcess) {
            const pid_t child = ::fork();
            if (child == 0) {
                ::_exit(runCommandLine({"-script", script}, *fs, ignored));
            }
            int status = 0;
            EXPECT_EQ(::waitpid(child, &status, 0), child);
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
#endif
        return runCommandLine({"-script", script}, *fs, ignored);
    }

    std::string logText() {
        const Bytes bytes = readBytes(folder / "script.log");
        return std::string(bytes.begin(), bytes.end());
    }

    const std::filesystem::path img = folder / "gta3.img";
    std::filesystem::path script;
};

TEST_P(RebuildLockTest, AScriptTriedMeanwhileFailsAtItsOpenAndTheRebuildCompletes) {
    int otherStatus = -1;
    std::string otherLog;
    PausingFileSystem pausing(*fs, GetParam().step, [&] {
        otherStatus = runOtherScript();
        otherLog = logText();
    });
    RecordingReport console;
    EXPECT_EQ(runCommandLine({"-rebuild", img}, pausing, console), exitSuccess)
        << ::testing::PrintToString(console.lines);
    ASSERT_TRUE(pausing.paused());

    EXPECT_EQ(otherStatus, exitFailure);
    EXPECT_THAT(otherLog, HasSubstr(std::string("Fehler in Zeile 1: ") + GetParam().refusal));
    EXPECT_THAT(otherLog, HasSubstr("Fehler in Zeile 3: kein Archiv geöffnet"));
    EXPECT_EQ(recordsOf(img), versionTwoChain({{"a.dff", 2}, {"b.txd", 1}}));
    EXPECT_EQ(gameView(img).at("b.txd"), storedContent("b.txd", 1));
    EXPECT_THAT(std::vector<std::filesystem::path>(std::filesystem::directory_iterator(folder.path()), {}),
                UnorderedElementsAre(img, folder / "new.dff", script, folder / "script.log",
                                     folder / "script.ergebnis"));

    // Once the rebuild is done the script runs.
    RecordingReport again;
    EXPECT_EQ(runCommandLine({"-script", script}, *fs, again), exitSuccess);
    EXPECT_EQ(gameView(img).at("new.dff"), padded(patterned(3000, 1)));
    EXPECT_EQ(runCommandLine({"-check", img}, *fs, again), exitSuccess);
}

constexpr const char* heldJournal = "Das Archiv wird gerade von einem anderen Lauf von SparkCS gespeichert "
                                    "oder neu geschrieben";
constexpr const char* heldArchive =
    "Datei wird gerade von einem anderen Programm geschrieben, wohl von einem "
    "anderen Lauf von SparkCS";

INSTANTIATE_TEST_SUITE_P(
    Table, RebuildLockTest,
    ::testing::Values(
#ifndef _WIN32
        Moment{"renaming into place, another process", Step::renameIntoPlace, true, heldJournal},
        Moment{"removing the journal, another process", Step::removeJournal, true, heldArchive},
#endif
        Moment{"renaming into place, another session", Step::renameIntoPlace, false, heldJournal},
        Moment{"removing the journal, another session", Step::removeJournal, false, heldArchive}));

// Reproducer: a second script that opened the archive in the moment after the rename, before the rebuild
// held it again, made the rebuild exit 1 as "in use (läuft das Spiel noch?)" though it was complete. That
// run lets go at once (the journal refuses it), so the rebuild waits a moment for it.
class SecondRunAtTheRebuildsEnd final : public ForwardingFileSystem {
public:
    SecondRunAtTheRebuildsEnd(FileSystem& inner, std::filesystem::path archive, int refusedOpens)
        : ForwardingFileSystem(inner)
        , inner_(inner)
        , archive_(std::move(archive))
        , refusedOpens_(refusedOpens) {}

    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        ForwardingFileSystem::rename(from, to);
        if (to == archive_) {
            other_ = inner_.open(archive_, OpenMode::readWrite);
        }
    }
    std::unique_ptr<File> open(const std::filesystem::path& path, OpenMode mode) override {
        if (other_ && path == archive_ && mode == OpenMode::readWrite && refusedOpens_-- == 0) {
            other_.reset();
        }
        return ForwardingFileSystem::open(path, mode);
    }

private:
    FileSystem& inner_;
    std::filesystem::path archive_;
    int refusedOpens_;
    std::unique_ptr<File> other_;
};

// Which program holds the archive is said as it is: another run of the tool is not the game.
struct Holder {
    const char* what;
    std::function<std::optional<Archive>(FileSystem&, const std::filesystem::path&, std::unique_ptr<File>&)>
        hold;
    const char* says;
    const char* notSaid;
};

void PrintTo(const Holder& c, std::ostream* os) {
    *os << c.what;
}

const Holder holders[] = {
    {"a script from -open to -close",
     [](FileSystem& fs, const std::filesystem::path& img, std::unique_ptr<File>&) {
         return std::optional(Archive::open(fs, img));
     },
     "von einem anderen Lauf von SparkCS", "läuft das Spiel noch?"},
    {"a program that only reads it, as the game does",
     [](FileSystem& fs, const std::filesystem::path& img, std::unique_ptr<File>& reader) {
         reader = fs.open(img, OpenMode::read);
         return std::optional<Archive>();
     },
     "läuft das Spiel noch?", "SparkCS"},
};

class RebuildHolderTestBase : public ArchiveFixture {
protected:
    RebuildHolderTestBase() { writeVersionTwo(img, {{"a.dff", 1, 2}, {"__free__", 3, 5}, {"b.txd", 8, 1}}); }
    const std::filesystem::path img = folder / "gta3.img";
};

class RebuildHolderTest : public RebuildHolderTestBase, public ::testing::WithParamInterface<Holder> {};

TEST_P(RebuildHolderTest, IsNamedForWhatItIs) {
    const Bytes before = readBytes(img);
    std::unique_ptr<File> reader;
    const std::optional<Archive> held = GetParam().hold(*fs, img, reader);
    RecordingReport console;
    EXPECT_EQ(runCommandLine({"-rebuild", img}, *fs, console), exitFailure);
    EXPECT_THAT(console.lines.back(), AllOf(HasSubstr(GetParam().says), Not(HasSubstr(GetParam().notSaid))));
    EXPECT_EQ(readBytes(img), before);
}

INSTANTIATE_TEST_SUITE_P(Table, RebuildHolderTest, ::testing::ValuesIn(holders));

TEST_F(RebuildHolderTestBase, ARunThatTakesTheArchiveAtTheEndForAMomentIsWaitedFor) {
    SecondRunAtTheRebuildsEnd racing(*fs, ArchivePaths::resolved(*fs, img).data, 3);
    RecordingReport console;
    EXPECT_EQ(runCommandLine({"-rebuild", img}, racing, console), exitSuccess)
        << ::testing::PrintToString(console.lines);
    EXPECT_EQ(recordsOf(img), versionTwoChain({{"a.dff", 2}, {"b.txd", 1}}));
    EXPECT_FALSE(std::filesystem::exists(folder / "gta3.img.journal"));
}

} // namespace
} // namespace velmora::imgarchive::testing
