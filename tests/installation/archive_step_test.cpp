// The archive step against a file system and a shell held in memory.

#include "installation/archive_script.h"
#include "installation/archive_step.h"
#include "installation/game_folder.h"
#include "installation/work_log.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_shell.h"
#include "platform/fake/fake_text_encoding.h"
#include "platform/file_system_reasons.h"

#include <gtest/gtest.h>

namespace velmora::install {
namespace {

const std::string app = "C:\\Velmora\\";

// Keeps the lines in a vector the caller owns, which must outlive the log. Each line is copied,
// because a string_view may point to text that is gone after the call.
class RecordingWorkLog final : public WorkLog {
public:
    explicit RecordingWorkLog(std::vector<std::string>& lines)
        : lines_(lines) {}
    void write(std::string_view line) noexcept override { lines_.emplace_back(line); }

private:
    std::vector<std::string>& lines_;
};
const std::string game = "D:\\Spiele\\SA\\";
const GameFolder gameFolder(game);
// Stands for a window handle; it is passed through and compared, never used as a window.
constexpr std::uintptr_t owner = 0x1234;

// Every test begins with the script, log and result of an earlier run on disk. That way a step
// that fails to replace or remove one of them shows up, where an empty folder would hide it.
class ArchiveStepTest : public ::testing::Test {
protected:
    ArchiveStepTest() {
        fs.addFile(app + "script.txt", "altes Skript");
        fs.addFile(app + "script.log", "altes Protokoll");
        fs.addFile(app + "script.ergebnis", platform::FormatToolResult(cleanRun));
    }

    const platform::ToolResult cleanRun{{{1, "-open", platform::ToolOutcome::ok, {}, 0, "gta3.img"}}, 0};

    platform::FakeFileSystem fs;
    platform::FakeTextEncoding encoding;
    platform::FakeShell shell;
    std::vector<std::string> logLines;
    RecordingWorkLog log{logLines};
    // Stands last because it is built from the members above, which have to exist by then; `log`
    // in turn needs `logLines`.
    ArchiveStep step{fs, encoding, shell, app, log};
};

TEST_F(ArchiveStepTest, WritesTheScriptAndStartsTheToolOnIt) {
    const std::string line = ImportLine(app + "files\\models\\gta3.img\\sca\\at400.dff");
    ASSERT_TRUE(step.writeScript(gameFolder, {line}).ok);
    EXPECT_EQ(fs.content(app + "script.txt"),
              "-open \"D:\\Spiele\\SA\\models\\gta3.img\"\r\n" + line + "\r\n-save\r\n-close\r\n");
    // The order matters: startTool() refuses unless writeScript() succeeded before it.
    ASSERT_TRUE(step.startTool(owner).ok);
    ASSERT_EQ(shell.requests().size(), 1u);
    const platform::ShellStart& request = shell.requests()[0];
    EXPECT_EQ(request.program, "C:\\Velmora\\SparkCS.exe");
    EXPECT_EQ(request.parameters, "-script \"C:\\Velmora\\script.txt\"");
    EXPECT_EQ(request.workingFolder, app);
    EXPECT_EQ(request.ownerWindow, owner);
    EXPECT_FALSE(fs.fileExists(app + "script.log")) << "an earlier run's log could pass for this one's";
    EXPECT_FALSE(fs.fileExists(app + "script.ergebnis"))
        << "an earlier run's result could pass for this one's";
    EXPECT_TRUE(step.toolRunning());
    // The program has ended with exit code 1. toolRun() reports that as `ended` and passes the
    // code on; judging it is left to complete().
    shell.programState() = {false, 1, {}};
    EXPECT_EQ(step.toolRun().state, ToolState::ended);
    EXPECT_EQ(step.toolRun().exitCode, 1u);
}

TEST_F(ArchiveStepTest, AToolThatCannotBeWatchedIsNotTakenForOneThatEndedWell) {
    ASSERT_TRUE(step.writeScript(gameFolder, {}).ok);
    ASSERT_TRUE(step.startTool(owner).ok);
    // Not running and exit code 0 would look like success. The error text is what makes the
    // difference: the watching failed, so the 0 says nothing about the tool.
    shell.programState() = {false, 0, "WaitForSingleObject: Zugriff verweigert"};
    EXPECT_FALSE(step.toolRunning()) << "the installation does not wait for ever";
    EXPECT_EQ(step.toolRun().state, ToolState::unknown);
    // An unknown end counts as a failure, and the message gives the reason and says that the
    // archive's state is not confirmed.
    const ArchiveStep::Completion completion = step.complete({});
    EXPECT_FALSE(completion.ok);
    const std::string& message = completion.message;
    EXPECT_NE(message.find("WaitForSingleObject: Zugriff verweigert"), std::string::npos) << message;
    EXPECT_NE(message.find("nicht bestätigt, dass gta3.img vollständig und heil ist"), std::string::npos)
        << message;
}

TEST_F(ArchiveStepTest, AScriptThatCannotBeWrittenStartsNothingAndKeepsTheOldFile) {
    fs.refuseWritesIn("C:\\Velmora");
    const StepResult written = step.writeScript(gameFolder, {});
    EXPECT_FALSE(written.ok);
    EXPECT_EQ(written.message,
              "Die Skriptdatei C:\\Velmora\\script.txt konnte nicht geschrieben werden (" +
                  std::string(platform::reasons::accessDenied) +
                  "). Die Modelle und Texturen wurden deshalb nicht in gta3.img eingetragen.");
    EXPECT_EQ(fs.content(app + "script.txt"), "altes Skript");
    // Without this refusal the tool would run the old script.txt, which is still there, on
    // whatever archive it names.
    EXPECT_FALSE(step.startTool(owner).ok);
    EXPECT_TRUE(shell.requests().empty());
}

// The script puts the archive's path in double quotes, so a quote inside the folder name would end
// the path early. The old script stays as it was, and the tool does not start on it.
TEST_F(ArchiveStepTest, AnUnsafeGameFolderWritesNoScript) {
    const StepResult written = step.writeScript(GameFolder("D:\\S\"A\\"), {});
    EXPECT_FALSE(written.ok);
    EXPECT_NE(written.message.find("Anführungszeichen"), std::string::npos) << written.message;
    EXPECT_EQ(fs.content(app + "script.txt"), "altes Skript");
    EXPECT_FALSE(step.startTool(owner).ok);
    EXPECT_TRUE(shell.requests().empty());
}

TEST_F(ArchiveStepTest, AMissingToolIsReportedAndCountsAtTheEnd) {
    // Affects the start alone; the script before it is written as usual.
    shell.failStarts(platform::reasons::fileNotFound);
    ASSERT_TRUE(step.writeScript(gameFolder, {}).ok);
    const StepResult started = step.startTool(owner);
    EXPECT_FALSE(started.ok);
    EXPECT_EQ(started.message, "Das Archivwerkzeug SparkCS.exe konnte nicht gestartet werden: Datei nicht "
                               "gefunden (C:\\Velmora\\SparkCS.exe). Die Modelle und Texturen wurden deshalb "
                               "nicht in gta3.img eingetragen.");
    // The failed start is remembered by the step, so completion fails even though the caller hands
    // over no failures of its own.
    EXPECT_FALSE(step.complete({}).ok);
}

// The list beside the script is always the last installation's: a failed run writes its own, a clean one
// removes what an earlier run left.
TEST_F(ArchiveStepTest, CompletionWritesTheFullListOnlyWhenSomethingFailed) {
    ASSERT_TRUE(step.writeScript(gameFolder, {}).ok);
    ASSERT_TRUE(step.startTool(owner).ok);
    shell.programState() = {false, 1, {}};
    fs.addFile(app + "script.ergebnis",
               platform::FormatToolResult({{{2, "-import", platform::ToolOutcome::notFound,
                                             platform::ErrorSystem::windows, 2, "x.dff"}},
                                           1}));
    const ArchiveStep::Completion failed = step.complete({});
    EXPECT_FALSE(failed.ok);
    EXPECT_NE(failed.message.find("- SparkCS.exe, Zeile 2: x.dff: Datei oder Ordner nicht gefunden"),
              std::string::npos)
        << failed.message;
    EXPECT_NE(failed.message.find("Die vollständige Liste steht in C:\\Velmora\\Installationsfehler.txt."),
              std::string::npos);
    // The list is fuller than the message: it adds the system's own text and number, here Windows
    // error 2. The whole file is compared, so an extra or a lost entry would fail.
    EXPECT_EQ(fs.content(step.failureListPath()),
              FailureListText(
                  {{"SparkCS.exe, Zeile 2",
                    "x.dff: Datei oder Ordner nicht gefunden (Datei nicht gefunden, Windows-Fehler 2)"}}));

    // The same step completes a second time, now with a good end and a clean result. The list
    // written a moment ago plays the part of the earlier run's.
    shell.programState() = {false, 0, {}};
    fs.addFile(app + "script.ergebnis", platform::FormatToolResult(cleanRun));
    const ArchiveStep::Completion clean = step.complete({});
    EXPECT_TRUE(clean.ok);
    EXPECT_EQ(clean.message, completedMessage);
    EXPECT_FALSE(fs.fileExists(step.failureListPath())) << "the earlier run's list survived a clean one";
}

TEST_F(ArchiveStepTest, AnEarlierListThatCannotGoIsSaidToBeOutOfDate) {
    ASSERT_TRUE(step.writeScript(gameFolder, {}).ok);
    ASSERT_TRUE(step.startTool(owner).ok);
    shell.programState() = {false, 0, {}};
    fs.addFile(step.failureListPath(), "alte Liste");
    // A file in use cannot be removed, so the clean run has to leave the old list where it is.
    fs.markInUse(step.failureListPath());
    const ArchiveStep::Completion clean = step.complete({});
    // The installation itself went well, so the leftover list does not turn it into a failure; it
    // only adds a paragraph to the message, so that nobody takes the old errors for new ones.
    EXPECT_TRUE(clean.ok);
    EXPECT_EQ(clean.message, std::string(completedMessage) +
                                 "\n\nDie Fehlerliste einer früheren Installation, C:\\Velmora\\"
                                 "Installationsfehler.txt, ließ sich nicht entfernen (" +
                                 platform::reasons::inUse + "); sie gilt nicht mehr.");
}

} // namespace
} // namespace velmora::install
