/*
 * Drives one run of the external archive tool, from script to final message. Control passes from
 * writeScript() to startTool(), then to toolRun() for as long as the tool works, and at the end to
 * complete(). The steps share startFailure_: it is non-empty from construction until a script has
 * been written, and while it holds text startTool() refuses to start. started_, endLogged_ and
 * tool_ describe the latest run that did start, and toolRun() turns them into the state that
 * failures() and complete() judge.
 */
#include "installation/archive_step.h"

#include "installation/archive_script.h"
#include "installation/game_folder.h"
#include "installation/work_log.h"
#include "platform/file_system.h"
#include "platform/shell.h"
#include "platform/text_encoding.h"

#include <cstdio>

namespace velmora::install {

namespace {

// Elapsed time for the log with one decimal: 1234 ms becomes 1.234 and prints as "1.2 s". The
// steady clock keeps the figure right when the system time is changed during the run.
std::string secondsSince(std::chrono::steady_clock::time_point start) {
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    char text[32] = {};
    std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(elapsed.count()) / 1000.0);
    return text;
}

} // namespace

// `applicationFolder` must end in a backslash, because the path methods append file names to it
// directly. startFailure_ starts with text, so a start without a written script is refused.
ArchiveStep::ArchiveStep(platform::FileSystem& fs, platform::TextEncoding& encoding, platform::Shell& shell,
                         std::string applicationFolder, WorkLog& log, ArchiveWork work)
    : fs_(fs)
    , encoding_(encoding)
    , shell_(shell)
    , folder_(std::move(applicationFolder))
    , work_(work)
    , log_(log)
    , startFailure_("das Skript wurde nicht geschrieben") {}

// Defined here because the header only forward-declares StartedProcess, and unique_ptr needs the
// complete type to delete it.
ArchiveStep::~ArchiveStep() = default;

std::string ArchiveStep::nothingDone() const {
    return work_ == ArchiveWork::undo
               ? " In gta3.img wurde deshalb nichts zurückgesetzt."
               : " Die Modelle und Texturen wurden deshalb nicht in gta3.img eingetragen.";
}

StepResult ArchiveStep::writeScript(const GameFolder& gameFolder, const std::vector<std::string>& importLines,
                                    ScriptEnd end) {
    // The folder ends up between double quotes on the tool's command line, where a quote inside it
    // would end the argument early.
    if (auto unsafe = UnsafePathReason(folder_))
        return {false, *unsafe};
    const ArchiveScript script = BuildArchiveScript(encoding_, gameFolder, importLines, end);
    if (!script.ok) {
        // Kept as well as returned, so that toolRun() can later give it as the reason the tool
        // never ran.
        startFailure_ = script.error;
        return {false, script.error + nothingDone()};
    }
    const platform::FileOutcome written = fs_.writeFile(scriptPath(), script.bytes);
    if (!written.ok) {
        startFailure_ = "die Skriptdatei konnte nicht geschrieben werden";
        return {false, "Die Skriptdatei " + scriptPath() + " konnte nicht geschrieben werden (" +
                           written.reason + ")." + nothingDone()};
    }
    // Only a script that is completely written opens the way for startTool().
    startFailure_.clear();
    return {};
}

StepResult ArchiveStep::startTool(std::uintptr_t ownerWindow) {
    if (!startFailure_.empty())
        return {false, "SparkCS.exe wurde nicht gestartet: " + startFailure_ + "."};
    // A file that cannot be removed blocks the start, since failures() reads the result path
    // without knowing which run wrote it. The reason stays in startFailure_, so another attempt
    // needs a successful writeScript() first.
    for (const auto& [path, what] :
         {std::pair{logPath(), "das alte Protokoll "}, std::pair{resultPath(), "das alte Ergebnis "}}) {
        const platform::FileOutcome removed = fs_.removeFile(path);
        if (!removed.ok) {
            startFailure_ = what + path + " ließ sich nicht entfernen (" + removed.reason + ")";
            return {false, "SparkCS.exe wurde nicht gestartet: " + startFailure_ + "." + nothingDone()};
        }
    }
    return start("-script \"" + scriptPath() + "\"", ownerWindow, "Skript " + scriptPath());
}

// Needs no script, so it goes directly to start() without consulting startFailure_. The run is
// then followed through toolRun() like a scripted one.
StepResult ArchiveStep::startRebuild(const GameFolder& gameFolder) {
    const std::string archive = gameFolder.archive();
    return start("-rebuild \"" + archive + "\"", 0, "Neuschreiben von " + archive);
}

StepResult ArchiveStep::start(const std::string& parameters, std::uintptr_t ownerWindow,
                              std::string_view purpose) {
    // Built by appending: g++ 12 warns falsely about a copy that overlaps in the shorter form.
    std::string commandLine(1, '"');
    // This joined line is for the log only; the shell receives program and parameters separately.
    commandLine.append(toolPath()).append("\" ").append(parameters);
    // Taken before the shell call, so the logged duration includes the launch itself.
    startedAt_ = std::chrono::steady_clock::now();
    platform::StartOutcome outcome = shell_.start({.program = toolPath(),
                                                   .parameters = parameters,
                                                   .workingFolder = folder_,
                                                   .ownerWindow = ownerWindow});
    if (!outcome.started) {
        startFailure_ = outcome.reason + " (" + toolPath() + ")";
        log_.write("SparkCS.exe nicht gestartet: " + commandLine + ": " + outcome.reason);
        return {false, "Das Archivwerkzeug SparkCS.exe konnte nicht gestartet werden: " + startFailure_ +
                           "." + nothingDone()};
    }
    log_.write("SparkCS.exe gestartet: " + commandLine + " (" + std::string(purpose) + ", im Ordner " +
               folder_ + ")");
    started_ = true;
    // Each successful start may log one end again, so a rebuild after a script run gets its own
    // line.
    endLogged_ = false;
    tool_ = std::move(outcome.process);
    return {};
}

// Writes the end of a run once, however often toolRun() is called. An unknown state counts as an
// end too, and a later call does not log again.
void ArchiveStep::logEnd(const ToolRun& run) {
    if (!started_ || endLogged_ || run.state == ToolState::running)
        return;
    endLogged_ = true;
    if (run.state == ToolState::ended)
        log_.write("SparkCS.exe beendet: Exitcode " + std::to_string(run.exitCode) + " nach " +
                   secondsSince(startedAt_));
    else
        log_.write("SparkCS.exe: wie es endete, ist nicht festzustellen" +
                   (run.reason.empty() ? std::string(" (kein Handle)") : " (" + run.reason + ")") +
                   ", gesehen nach " + secondsSince(startedAt_));
}

ToolRun ArchiveStep::toolRun() {
    if (!started_)
        return {.state = ToolState::notStarted, .exitCode = 0, .reason = startFailure_};
    // Stays unknown when there is no process object or its state cannot be read; the exit code 0
    // then means nothing.
    ToolRun run{.state = ToolState::unknown, .exitCode = 0, .reason = {}};
    if (tool_) {
        const platform::ProcessState state = tool_->state();
        if (!state.unknownBecause.empty())
            run.reason = state.unknownBecause;
        else
            run = {.state = state.running ? ToolState::running : ToolState::ended,
                   .exitCode = state.exitCode,
                   .reason = {}};
    }
    logEnd(run);
    return run;
}

std::vector<InstallFailure> ArchiveStep::failures(const InstallReport& report) {
    // An unreadable result file is passed on as nullopt, leaving the verdict to the tool's state
    // and exit code.
    const std::optional<std::string> text = fs_.readFile(resultPath());
    return InstallationFailures(report, toolRun(), text ? platform::ParseToolResult(*text) : std::nullopt,
                                logPath(), work_);
}

ArchiveStep::Completion ArchiveStep::complete(const InstallReport& report) {
    // What the verdict on the tool rests on, apart from the engine's own steps.
    const std::vector<InstallFailure> fromTool = this->failures(InstallReport{});
    if (fromTool.empty())
        log_.write("SparkCS.exe, Ergebnis: ohne Fehler");
    for (const InstallFailure& failure : fromTool)
        log_.write("SparkCS.exe, Ergebnis: " + failure.what + ": " + failure.reason);
    // Asks again with the real report, which puts the engine's failures into the list; tool state
    // and result file are read afresh.
    const std::vector<InstallFailure> failures = this->failures(report);
    if (failures.empty()) {
        Completion done{.ok = true, .message = CompletionMessage(failures, {})};
        // An old list that cannot be removed only adds a note to the message; the installation
        // still counts as successful.
        if (const platform::FileOutcome removed = fs_.removeFile(failureListPath()); !removed.ok) {
            done.message += "\n\nDie Fehlerliste einer früheren Installation, " + failureListPath() +
                            ", ließ sich nicht entfernen (" + removed.reason + "); sie gilt nicht mehr.";
        }
        return done;
    }
    // The outcome of this write changes only the note in the message, as the result is a failure
    // either way.
    const platform::FileOutcome written = fs_.writeFile(failureListPath(), FailureListText(failures));
    return {.ok = false,
            .message = CompletionMessage(failures, ListNote(failureListPath(), written.ok, written.reason))};
}

} // namespace velmora::install
