#pragma once
// The archive step of the installation: write script.txt beside the program, start SparkCS.exe on it
// without waiting, and at the end turn the engine's report and the tool's result into the message.

#include "installation/archive_script.h"
#include "installation/completion.h"
#include "installation/install_report.h"
#include "platform/archive_tool_result.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::platform {
class FileSystem;
class Shell;
class StartedProcess;
class TextEncoding;
} // namespace velmora::platform

namespace velmora::install {

class GameFolder;

class WorkLog;

// How long the window lets the tool work past the full progress bar before it says the tool is still
// running. Installing the whole mod takes a few seconds; this is room for a slow disk.
inline constexpr int toolWaitLimitMilliseconds = 120'000;

struct StepResult {
    bool ok = true;
    std::string message; // German, for the player, when not ok
};

// The tool's start (its command line) and end (exit code, time taken, the results that decide) go to
// the diagnostic log.
class ArchiveStep {
public:
    ArchiveStep(platform::FileSystem& fs, platform::TextEncoding& encoding, platform::Shell& shell,
                std::string applicationFolder, WorkLog& log, ArchiveWork work = ArchiveWork::install);
    ArchiveStep(const ArchiveStep&) = delete;
    ArchiveStep& operator=(const ArchiveStep&) = delete;
    ~ArchiveStep();

    std::string scriptPath() const { return folder_ + "script.txt"; }
    std::string logPath() const { return folder_ + "script.log"; }
    std::string resultPath() const { return platform::ToolResultPathFor(logPath()); }
    std::string toolPath() const { return folder_ + "SparkCS.exe"; }
    std::string failureListPath() const { return folder_ + "Installationsfehler.txt"; }

    // Creates or replaces script.txt. When this fails, nothing is written and the tool must not start.
    StepResult writeScript(const GameFolder& gameFolder, const std::vector<std::string>& importLines,
                           ScriptEnd end = ScriptEnd::saveAndClose);
    // Removes the log and the result of an earlier run, so they cannot be taken for this one's, and starts
    // the tool:
    // SparkCS.exe -script "<script.txt>", in the program's folder, owned by `ownerWindow`.
    StepResult startTool(std::uintptr_t ownerWindow);
    // Starts SparkCS.exe -rebuild "<gta3.img>" the same way; its result is the exit code alone.
    StepResult startRebuild(const GameFolder& gameFolder);

    ToolRun toolRun();
    bool toolRunning() { return toolRun().state == ToolState::running; }
    // The engine's failures in `report`, then the tool's, read from its state, exit code and result file.
    std::vector<InstallFailure> failures(const InstallReport& report);

    struct Completion {
        bool ok = true; // nothing failed
        std::string message;
    };
    // The message for the end of the installation. When something failed, the full list is written
    // beside the script first and the message says where; when nothing failed, the list of an earlier
    // run goes, so that what lies there is always about the last installation.
    Completion complete(const InstallReport& report);

private:
    StepResult start(const std::string& parameters, std::uintptr_t ownerWindow);
    // The sentence after a failure that keeps the tool from running: what did not happen therefore.
    std::string nothingDone() const;
    // `purpose` says in the log what the run is for.
    StepResult start(const std::string& parameters, std::uintptr_t ownerWindow, std::string_view purpose);
    void logEnd(const ToolRun& run);

    platform::FileSystem& fs_;
    platform::TextEncoding& encoding_;
    platform::Shell& shell_;
    std::string folder_;
    ArchiveWork work_;
    WorkLog& log_;
    bool started_ = false;
    bool endLogged_ = false;
    std::chrono::steady_clock::time_point startedAt_;
    std::string startFailure_;
    std::unique_ptr<platform::StartedProcess> tool_;
};

} // namespace velmora::install
