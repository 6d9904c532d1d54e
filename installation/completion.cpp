/*
 * Turns the engine's step report and the end of the archive tool's run into one list of failures,
 * then words that list as the closing message and as the text of the list file.
 * InstallationFailures comes first: CompletionMessage and FailureListText both take such a list,
 * and an empty one selects the plain success text. ListNote words the result of writing the list
 * file, and CompletionMessage places that sentence after the failures, so the file has to be
 * attempted before the message is built.
 */
#include "installation/completion.h"

#include "platform/windows_error_words.h"

#include <algorithm>

namespace velmora::install {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
// A std::string and not a character pointer, so that `toolName + " starten"` below concatenates;
// two plain literals cannot be added.
const std::string toolName = "SparkCS.exe";

using platform::ToolOutcome;

// An absent entry counts as done, so such a command yields no failure; toolOutcomeWords has no
// words for ok or absent.
bool succeeded(ToolOutcome outcome) {
    return outcome == ToolOutcome::ok || outcome == ToolOutcome::absent;
}

std::string wordsOf(ToolOutcome outcome) {
    for (const ToolOutcomeWords& known : toolOutcomeWords) {
        if (known.outcome == outcome)
            return known.words;
    }
    // Reached for an outcome the table lacks, so a new enumerator still gives a readable failure
    // before its words are entered.
    return "unbekanntes Ergebnis";
}

// Every code is named, for support, with its words where the table has them.
std::string codeText(const platform::ToolCommandResult& command) {
    // failureOf calls this only when the system is not `none`, so whatever is not Windows is
    // looked up as a POSIX error.
    const bool windows = command.system == platform::ErrorSystem::windows;
    const std::optional<std::string_view> words =
        windows ? platform::WindowsErrorInWords(command.code)
                : platform::PosixErrorInWords(static_cast<int>(command.code));
    // The parentheses matter, as + binds tighter than ?:. Windows code 5 with words W gives "W,
    // Windows-Fehler 5", without words "Windows-Fehler 5".
    return (words ? std::string(*words) + ", " : std::string()) + (windows ? "Windows-Fehler " : "Fehler ") +
           std::to_string(command.code);
}

InstallFailure failureOf(const platform::ToolCommandResult& command) {
    std::string what = toolName;
    if (command.line > 0)
        what += ", Zeile " + std::to_string(command.line);
    std::string reason = command.name.empty() ? "" : command.name + ": ";
    reason += wordsOf(command.outcome);
    if (command.system != platform::ErrorSystem::none)
        reason += " (" + codeText(command) + ")";
    return {what, reason};
}

// `copied`: files went into the game folder, which now expects entries the archive lacks.
std::vector<InstallFailure> toolFailures(const ToolRun& tool,
                                         const std::optional<platform::ToolResult>& result,
                                         std::string_view logPath, bool copied, ArchiveWork work) {
    const bool undo = work == ArchiveWork::undo;
    const std::string details = "; Einzelheiten stehen in " + std::string(logPath);
    // A tool that never started or still runs is reported at once, without looking at `result`;
    // the other two states go on to the evidence below.
    switch (tool.state) {
    case ToolState::notStarted:
        return {{toolName + " starten", tool.reason}};
    case ToolState::running:
        return {{toolName, "arbeitet noch immer an gta3.img. Starte das Spiel erst, wenn das Fenster von " +
                               toolName + " verschwunden ist; ob alles " +
                               (undo ? "zurückgesetzt" : "eingetragen") + " wurde, steht dann in " +
                               std::string(logPath)}};
    case ToolState::ended:
    case ToolState::unknown:
        break;
    }
    std::vector<InstallFailure> failures;
    if (result) {
        for (const platform::ToolCommandResult& command : result->commands) {
            if (succeeded(command.outcome))
                continue;
            // Without an open archive every later line fails only for that; one reason, said once, is
            // clearer.
            if (command.command == "-open") {
                // Returning just this failure also drops those collected from commands before it.
                InstallFailure open = failureOf(command);
                open.reason +=
                    undo ? ". Deshalb wurde in gta3.img nichts zurückgesetzt, das Archiv ist unverändert"
                         : ". Deshalb wurde nichts in gta3.img eingetragen, das Archiv ist unverändert";
                if (copied)
                    open.reason += "; die übrigen Dateien sind aber schon kopiert";
                return {open};
            }
            failures.push_back(failureOf(command));
        }
    }
    // Failed commands explain more than an exit code, so the code is not reported beside them.
    if (!failures.empty())
        return failures;
    // The exit code watched by the installer wins; the result's own status stands in only when the
    // end is unknown. Both missing leaves this empty.
    const std::optional<std::uint32_t> exitCode =
        tool.state == ToolState::ended
            ? std::optional(tool.exitCode)
            : (result ? std::optional(static_cast<std::uint32_t>(result->exitStatus)) : std::nullopt);
    if (exitCode && *exitCode != 0)
        return {{toolName, "endete mit dem Fehlercode " + std::to_string(*exitCode) + details}};
    // Only an unknown end without a result gets here. It has to count as a failure, or the player
    // would read that all went well.
    if (!exitCode) {
        const std::string because = tool.reason.empty() ? "" : " (" + tool.reason + ")";
        return {{toolName, "wie es geendet hat, lässt sich nicht feststellen" + because +
                               ", deshalb ist nicht bestätigt, dass gta3.img vollständig und heil ist" +
                               details}};
    }
    // Exit code 0 and no failed command; an ended tool reaches this even without a result.
    return {};
}

} // namespace

std::vector<InstallFailure> InstallationFailures(const InstallReport& report, const ToolRun& tool,
                                                 const std::optional<platform::ToolResult>& result,
                                                 std::string_view logPath, ArchiveWork work) {
    std::vector<InstallFailure> failures = failuresOf(report);
    // One successful copy is enough, since the -open failure then must not sound as if the game
    // folder were untouched.
    const bool copied = std::any_of(report.steps.begin(), report.steps.end(), [](const InstallStep& step) {
        return step.kind == StepKind::copy && step.ok;
    });
    for (InstallFailure& failure : toolFailures(tool, result, logPath, copied, work))
        failures.push_back(std::move(failure));
    return failures;
}

std::string CompletionMessage(const std::vector<InstallFailure>& failures, std::string_view listNote) {
    if (failures.empty())
        return completedMessage;
    const std::size_t count = failures.size();
    std::string text =
        "Velmora - Die automatische Installation ist mit Fehlern beendet: " + std::to_string(count) +
        (count == 1 ? " Schritt ist" : " Schritte sind") + " fehlgeschlagen.\n";
    // Both bounds are needed: the list may be shorter than failuresShown.
    for (std::size_t index = 0; index < count && index < failuresShown; ++index)
        text += "\n- " + failures[index].what + ": " + failures[index].reason;
    // With 7 failures the loop names 5 and this adds "und 2 weitere"; with exactly 5 the line is
    // left out.
    if (count > failuresShown)
        text += "\n- und " + std::to_string(count - failuresShown) + " weitere";
    return text + "\n\n" + std::string(listNote) + "\n\n" + installAgainNote;
}

std::string FailureListText(const std::vector<InstallFailure>& failures) {
    // The byte-order mark has to be the first bytes of the text. An empty list still yields the
    // mark and the heading.
    std::string text(byteOrderMark);
    text += "Fehler bei der automatischen Installation von Velmora:\r\n";
    for (const InstallFailure& failure : failures)
        text += failure.what + ": " + failure.reason + "\r\n";
    return text;
}

std::string ListNote(std::string_view listPath, bool written, std::string_view reason) {
    // `reason` is used only when the writing failed.
    if (written)
        return "Die vollständige Liste steht in " + std::string(listPath) + ".";
    return "Die vollständige Liste konnte nicht nach " + std::string(listPath) + " geschrieben werden (" +
           std::string(reason) + ").";
}

} // namespace velmora::install
