#include "installation/archive_step.h"

#include "installation/archive_script.h"
#include "platform/file_system.h"
#include "platform/shell.h"
#include "platform/text_encoding.h"

namespace velmora::install {

ArchiveStep::ArchiveStep(platform::FileSystem& fs, platform::TextEncoding& encoding, platform::Shell& shell,
                         std::string applicationFolder, ArchiveWork work)
    : fs_(fs)
    , encoding_(encoding)
    , shell_(shell)
    , folder_(std::move(applicationFolder))
    , work_(work)
    , startFailure_("das Skript wurde nicht geschrieben") {}

ArchiveStep::~ArchiveStep() = default;

std::string ArchiveStep::nothingDone() const {
    return work_ == ArchiveWork::undo
               ? " In gta3.img wurde deshalb nichts zurückgesetzt."
               : " Die Modelle und Texturen wurden deshalb nicht in gta3.img eingetragen.";
}

StepResult ArchiveStep::writeScript(std::string_view gameFolder, const std::vector<std::string>& importLines,
                                    ScriptEnd end) {
    if (auto unsafe = UnsafePathReason(folder_))
        return {false, *unsafe};
    const ArchiveScript script = BuildArchiveScript(encoding_, gameFolder, importLines, end);
    if (!script.ok) {
        startFailure_ = script.error;
        return {false, script.error + nothingDone()};
    }
    const platform::FileOutcome written = fs_.writeFile(scriptPath(), script.bytes);
    if (!written.ok) {
        startFailure_ = "die Skriptdatei konnte nicht geschrieben werden";
        return {false, "Die Skriptdatei " + scriptPath() + " konnte nicht geschrieben werden (" +
                           written.reason + ")." + nothingDone()};
    }
    startFailure_.clear();
    return {};
}

StepResult ArchiveStep::startTool(std::uintptr_t ownerWindow) {
    if (!startFailure_.empty())
        return {false, "SparkCS.exe wurde nicht gestartet: " + startFailure_ + "."};
    for (const auto& [path, what] :
         {std::pair{logPath(), "das alte Protokoll "}, std::pair{resultPath(), "das alte Ergebnis "}}) {
        const platform::FileOutcome removed = fs_.removeFile(path);
        if (!removed.ok) {
            startFailure_ = what + path + " ließ sich nicht entfernen (" + removed.reason + ")";
            return {false, "SparkCS.exe wurde nicht gestartet: " + startFailure_ + "." + nothingDone()};
        }
    }
    return start("-script \"" + scriptPath() + "\"", ownerWindow);
}

StepResult ArchiveStep::startRebuild(std::string_view archive) {
    return start("-rebuild \"" + std::string(archive) + "\"", 0);
}

StepResult ArchiveStep::start(const std::string& parameters, std::uintptr_t ownerWindow) {
    platform::StartOutcome outcome = shell_.start({.program = toolPath(),
                                                   .parameters = parameters,
                                                   .workingFolder = folder_,
                                                   .ownerWindow = ownerWindow});
    if (!outcome.started) {
        startFailure_ = outcome.reason + " (" + toolPath() + ")";
        return {false, "Das Archivwerkzeug SparkCS.exe konnte nicht gestartet werden: " + startFailure_ +
                           "." + nothingDone()};
    }
    started_ = true;
    tool_ = std::move(outcome.process);
    return {};
}

ToolRun ArchiveStep::toolRun() {
    if (!started_)
        return {.state = ToolState::notStarted, .exitCode = 0, .reason = startFailure_};
    if (!tool_)
        return {.state = ToolState::unknown, .exitCode = 0, .reason = {}};
    const platform::ProcessState state = tool_->state();
    if (!state.unknownBecause.empty())
        return {.state = ToolState::unknown, .exitCode = 0, .reason = state.unknownBecause};
    return {.state = state.running ? ToolState::running : ToolState::ended,
            .exitCode = state.exitCode,
            .reason = {}};
}

std::vector<InstallFailure> ArchiveStep::failures(const InstallReport& report) {
    const std::optional<std::string> text = fs_.readFile(resultPath());
    return InstallationFailures(report, toolRun(), text ? platform::ParseToolResult(*text) : std::nullopt,
                                logPath(), work_);
}

ArchiveStep::Completion ArchiveStep::complete(const InstallReport& report) {
    const std::vector<InstallFailure> failures = this->failures(report);
    if (failures.empty()) {
        Completion done{.ok = true, .message = CompletionMessage(failures, {})};
        if (const platform::FileOutcome removed = fs_.removeFile(failureListPath()); !removed.ok) {
            done.message += "\n\nDie Fehlerliste einer früheren Installation, " + failureListPath() +
                            ", ließ sich nicht entfernen (" + removed.reason + "); sie gilt nicht mehr.";
        }
        return done;
    }
    const platform::FileOutcome written = fs_.writeFile(failureListPath(), FailureListText(failures));
    return {.ok = false,
            .message = CompletionMessage(failures, ListNote(failureListPath(), written.ok, written.reason))};
}

} // namespace velmora::install
