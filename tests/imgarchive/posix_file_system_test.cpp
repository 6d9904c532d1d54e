// What only POSIX systems have: FIFOs and devices where a file is expected, symbolic links to an archive,
// and another process on the same archive.

#include "imgarchive/archive_error.h"
#include "imgarchive/tool/command_line.h"
#include "tests/imgarchive/archive_test_support.h"
#include "tests/imgarchive/faulty_file_system.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>

namespace velmora::imgarchive::testing {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PosixTest : public ArchiveFixture {
protected:
    // img can be used here although it is declared further down: default member initializers run
    // before the constructor's body, and folder belongs to the base class, which is built earlier
    // still.
    PosixTest() { writeVersionTwo(img, versionTwoChain({{"androm.dff", 2}, {"at400.txd", 1}})); }

    // EXPECT and not ASSERT, because a fatal assertion needs a function returning void. mkfifo
    // fails if the name exists already, so a name can be used once per folder.
    std::filesystem::path fifo(const std::string& name) const {
        const auto path = folder / name;
        EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
        return path;
    }

    // Runs `step`, and if it still waits after ten seconds, opens every FIFO of the folder for writing
    // so that it gets going again, and fails.
    void withinTenSeconds(const std::function<void()>& step) {
        // std::launch::async forces a second thread. With the default policy the step might be
        // deferred, and wait_for would then report that instead of ready.
        auto done = std::async(std::launch::async, step);
        if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready) {
            // get() rethrows in the test's thread whatever the step threw, so an unexpected
            // exception still fails the test.
            done.get();
            return;
        }
        // Opening a FIFO for writing releases a reader stuck in open(). With O_NONBLOCK, a FIFO
        // that has no reader gives an error at once instead of blocking this thread too; close()
        // then merely rejects the -1.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.is_fifo()) {
                ::close(::open(entry.path().c_str(), O_WRONLY | O_NONBLOCK));
            }
        }
        // The step holds references to the caller's locals, so it has to end before this function
        // returns.
        done.wait();
        ADD_FAILURE() << "waited for a peer on a FIFO";
    }

    std::string scriptText(const std::vector<std::string>& lines) const {
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\r\n";
        }
        return text;
    }

    const std::filesystem::path img = folder / "gta3.img";
    RecordingReport console;
};

// Reproducer: open() waited for a writer that never came.
TEST_F(PosixTest, AFifoToImportIsRefusedAtOnce) {
    // The name has an ordinary extension, so the refusal has to come from the kind of file and not
    // from the name.
    const auto path = fifo("bandito.dff");
    const Bytes before = readBytes(img);
    withinTenSeconds([&] {
        Archive archive = Archive::open(*fs, img);
        try {
            archive.import(path);
            ADD_FAILURE() << "imported";
        } catch (const FileError& error) {
            EXPECT_EQ(error.kind(), FileErrorKind::notRegular);
            EXPECT_THAT(error.what(), HasSubstr("Keine gewöhnliche Datei"));
        }
        // With the only import refused, saving must leave the archive byte for byte as it was.
        archive.save();
    });
    EXPECT_EQ(readBytes(img), before);
}

TEST_F(PosixTest, AFifoAsTheArchiveOrTheScriptIsRefusedAtOnce) {
    const auto archive = fifo("models.img");
    withinTenSeconds([&] {
        for (const char* option : {"-list", "-check", "-rebuild"}) {
            EXPECT_EQ(runCommandLine({option, archive}, *fs, console), exitFailure) << option;
            EXPECT_THAT(console.lines.back(), HasSubstr("Keine gewöhnliche Datei")) << option;
        }
        // The FIFO is opened by the script's first line, hence "Zeile 1" in the expected message.
        // Below, the script itself is the FIFO, and the message names no line.
        const std::string text = scriptText({"-open \"" + archive.string() + "\"", "-close"});
        const auto script = file("script.txt", Bytes(text.begin(), text.end()));
        EXPECT_EQ(runCommandLine({"-script", script}, *fs, console), exitFailure);
        EXPECT_THAT(console.lines, Contains(HasSubstr("Fehler in Zeile 1: Keine gewöhnliche Datei")));
        EXPECT_EQ(runCommandLine({"-script", fifo("fifo.txt")}, *fs, console), exitFailure);
        EXPECT_THAT(console.lines,
                    Contains(HasSubstr("das Skript kann nicht gelesen werden: Keine gewöhnliche Datei")));
    });
}

// Even -check, which changes nothing itself, looks at the journal's path before it reads the
// archive, so a FIFO there must fail the command and not block it.
TEST_F(PosixTest, AFifoWhereTheJournalGoesStopsTheOpenAtOnce) {
    fifo("gta3.img.journal");
    const Bytes before = readBytes(img);
    withinTenSeconds([&] {
        EXPECT_EQ(runCommandLine({"-check", img}, *fs, console), exitFailure);
        EXPECT_THAT(console.lines.back(), HasSubstr("Keine gewöhnliche Datei"));
    });
    EXPECT_EQ(readBytes(img), before);
}

TEST_F(PosixTest, ADeviceToImportIsRefused) {
    Archive archive = Archive::open(*fs, img);
    for (const char* device : {"/dev/zero", "/dev/null"}) {
        try {
            archive.import(device);
            ADD_FAILURE() << device;
        } catch (const ArchiveError& error) {
            // /dev/null has no dot, so its name is refused first.
            EXPECT_THAT(error.what(), ::testing::AnyOf(HasSubstr("Keine gewöhnliche Datei"),
                                                       HasSubstr("Name ohne Endung")));
        }
    }
    // The link gives the device a name with an extension. The name check no longer decides, and
    // the refusal must come from what the link points to.
    const auto link = folder / "zero.dff";
    std::filesystem::create_symlink("/dev/zero", link);
    EXPECT_THROW(archive.import(link), FileError);
    EXPECT_EQ(archive.pendingCount(), 0u);
}

// Reproducer: the rebuild replaced the link by a regular file and left the archive.
TEST_F(PosixTest, ARebuildThroughASymbolicLinkRebuildsTheArchiveAndKeepsTheLink) {
    const auto real = folder / "real";
    std::filesystem::create_directories(real);
    // a.dff takes sectors 1 and 2, the free record 3 to 7 and b.txd sector 8. The rebuild must
    // drop the free record, leaving two.
    writeVersionTwo(real / "gta3.img", {{"a.dff", 1, 2}, {"__free__", 3, 5}, {"b.txd", 8, 1}});
    const auto link = folder / "link.img";
    std::filesystem::create_symlink(real / "gta3.img", link);
    EXPECT_EQ(runCommandLine({"-rebuild", link}, *fs, console), exitSuccess);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(recordsOf(real / "gta3.img"), versionTwoChain({{"a.dff", 2}, {"b.txd", 1}}));
    EXPECT_EQ(gameView(link).at("b.txd"), storedContent("b.txd", 1));
    // The archive has to be alone in its folder afterwards: no temporary file and no journal may
    // remain.
    EXPECT_THAT(std::vector<std::filesystem::path>(std::filesystem::directory_iterator(real), {}),
                ElementsAre(real / "gta3.img"));
}

TEST_F(PosixTest, ASaveThroughASymbolicLinkJournalsBesideTheArchive) {
    const auto real = folder / "real";
    std::filesystem::create_directories(real);
    std::filesystem::rename(img, real / "gta3.img");
    const Bytes before = readBytes(real / "gta3.img");
    const auto link = folder / "link.img";
    std::filesystem::create_symlink(real / "gta3.img", link);
    file("new.txd", patterned(5000, 2));
    // Killed once the journal is written: it lies beside the real archive, where opening it by its
    // own path finds it.
    for (std::size_t failAt = 0; failAt < 50; ++failAt) {
        // Each round moves the fault one step further, on the same files, until a round leaves a
        // journal behind. Rounds that stop earlier have nothing to recover and just go on.
        FaultyFileSystem faulty(*fs, failAt, Fault::kill);
        try {
            Archive archive = Archive::open(faulty, link);
            archive.import(folder / "new.txd");
            archive.save();
        } catch (const ArchiveError&) {
        }
        EXPECT_FALSE(std::filesystem::exists(folder / "link.img.journal"));
        if (std::filesystem::exists(real / "gta3.img.journal")) {
            { const Archive recovered = Archive::open(*fs, real / "gta3.img"); }
            // The inner block closes the archive before this comparison. Opening it has to undo
            // the interrupted save completely, back to the bytes from before the first round.
            EXPECT_EQ(readBytes(real / "gta3.img"), before);
            return;
        }
    }
    ADD_FAILURE() << "no journal was written";
}

// Reproducer: "Datei wird gerade von einem anderen Programm benutzt (läuft das Spiel noch?)" for a journal
// that was the archive itself under another name; the archive is left and the link set aside.
TEST_F(PosixTest, AJournalThatIsALinkToTheArchiveIsSetAsideSayingSo) {
    const Bytes before = readBytes(img);
    const auto journal = folder / "gta3.img.journal";
    for (const bool symbolic : {true, false}) {
        if (symbolic) {
            std::filesystem::create_symlink(img, journal);
        } else {
            // A hard link looks like any regular file, so only comparing the identity of the two
            // files reveals it.
            std::filesystem::create_hard_link(img, journal);
        }
        // Without this, the second round could pass on the warning of the first.
        console.lines.clear();
        EXPECT_EQ(runCommandLine({"-list", img}, *fs, console), exitSuccess) << symbolic;
        EXPECT_THAT(
            console.lines,
            Contains(AllOf(HasSubstr("Warnung: gta3.img.journal ist kein Journal, sondern ein Verweis auf "
                                     "das Archiv selbst"),
                           HasSubstr("beiseitegelegt als gta3.img.journal.fremd"))));
        // symlink_status looks at the name itself; a plain exists() would follow a link and miss
        // one that dangles.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(journal)));
        // Still the same file as the archive, so the link was renamed and not copied.
        EXPECT_TRUE(std::filesystem::equivalent(folder / "gta3.img.journal.fremd", img));
        EXPECT_EQ(readBytes(img), before);
        // Removes just this name, not the archive, and frees it for the second round.
        std::filesystem::remove(folder / "gta3.img.journal.fremd");
    }
}

// Reproducer: two scripts at once, and one lost its imports while -check passed.
TEST_F(PosixTest, AnotherProcessHoldingTheArchiveMakesAScriptFailInsteadOfLosingItsImports) {
    // Two pipes fix the order: the child reports on toParent that it holds the archive, and waits
    // on toChild until the parent's attempt is over.
    int toChild[2];
    int toParent[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(toParent), 0);
    file("child.dff", patterned(3000, 1));
    file("parent.txd", patterned(4000, 2));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The other session: opens, imports, waits until told, saves.
        int status = 1;
        // status becomes 0 only after the save. Catching everything and leaving through _exit
        // keeps the child from returning into the test runner and running the rest of the tests a
        // second time.
        try {
            Archive archive = Archive::open(*fs, img);
            archive.import(folder / "child.dff");
            char byte = 1;
            (void)!::write(toParent[1], &byte, 1);
            (void)!::read(toChild[0], &byte, 1);
            archive.save();
            status = 0;
        } catch (...) {
        }
        ::_exit(status);
    }
    char byte = 0;
    // Returns once the child has the archive open with its import pending, so the script below is
    // sure to meet it in use.
    ASSERT_EQ(::read(toParent[0], &byte, 1), 1);
    const std::string text =
        scriptText({"-open \"" + img.string() + "\"", "-import \"" + (folder / "parent.txd").string() + "\"",
                    "-save", "-close"});
    EXPECT_EQ(runCommandLine({"-script", file("script.txt", Bytes(text.begin(), text.end()))}, *fs, console),
              exitFailure);
    EXPECT_THAT(console.lines,
                Contains(HasSubstr("Fehler in Zeile 1: Datei wird gerade von einem anderen Programm")));
    // Sent after the script has failed, so the child's save comes last.
    EXPECT_EQ(::write(toChild[1], &byte, 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // 3000 bytes fill two sectors of 2048, so the entry is compared in its padded form.
    EXPECT_EQ(gameView(img).at("child.dff"), padded(patterned(3000, 1)));
    for (const int fd : {toChild[0], toChild[1], toParent[0], toParent[1]}) {
        ::close(fd);
    }
}

} // namespace
} // namespace velmora::imgarchive::testing
