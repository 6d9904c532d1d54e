#include "installation/completion.h"

#include "installation/text_lines.h"
#include "platform/windows_error_words.h"

#include <algorithm>

namespace velmora::install {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view errorPrefix = "Fehler";
constexpr std::string_view linePrefix = "Fehler in ";
// The installation writes the archive's -open as the script's first line.
constexpr std::string_view openLineFailure = "Fehler in Zeile 1: ";

// The tool's failure lines: "Fehler in Zeile 4: <reason>", "Fehler in Skriptende: <reason>", or
// "Fehler: <reason>" for the script as a whole.
std::optional<InstallFailure> logFailure(std::string_view line) {
    if (!line.starts_with(errorPrefix))
        return std::nullopt;
    const std::size_t colon = line.find(": ");
    if (colon == std::string_view::npos)
        return std::nullopt;
    std::string what = "SparkCS.exe";
    if (line.starts_with(linePrefix))
        what += ", " + std::string(line.substr(linePrefix.size(), colon - linePrefix.size()));
    return InstallFailure{what, platform::WithWindowsErrorWords(line.substr(colon + 2))};
}

struct LogReading {
    std::vector<InstallFailure> failures;
    bool finished = false;                     // the closing "Fertig..." line is there
    std::optional<InstallFailure> openFailure; // gta3.img was not opened
};

LogReading readLog(std::string_view log) {
    if (log.starts_with(byteOrderMark))
        log.remove_prefix(byteOrderMark.size());
    LogReading reading;
    while (!log.empty()) {
        const std::string_view line = TakeLine(log);
        if (auto failure = logFailure(line)) {
            if (line.starts_with(openLineFailure))
                reading.openFailure = failure;
            reading.failures.push_back(*failure);
        }
        reading.finished = reading.finished || line.starts_with("Fertig");
    }
    return reading;
}

// `copied`: files went into the game folder, which now expects entries the archive lacks.
std::vector<InstallFailure> toolFailures(const ToolRun& tool, std::optional<std::string_view> log,
                                         std::string_view logPath, bool copied, ArchiveWork work) {
    const bool undo = work == ArchiveWork::undo;
    const std::string toolName = "SparkCS.exe";
    const std::string details = "; Einzelheiten stehen in " + std::string(logPath);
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
    const LogReading reading = log ? readLog(*log) : LogReading{};
    // Without an open archive every later line fails only for that; one reason, said once, is clearer.
    if (reading.openFailure) {
        InstallFailure open = *reading.openFailure;
        open.reason += undo ? ". Deshalb wurde in gta3.img nichts zurückgesetzt, das Archiv ist unverändert"
                            : ". Deshalb wurde nichts in gta3.img eingetragen, das Archiv ist unverändert";
        if (copied)
            open.reason += "; die übrigen Dateien sind aber schon kopiert";
        return {open};
    }
    if (!reading.failures.empty())
        return reading.failures;
    if (tool.state == ToolState::ended && tool.exitCode != 0)
        return {{toolName, "endete mit dem Fehlercode " + std::to_string(tool.exitCode) + details}};
    if (tool.state == ToolState::unknown && !reading.finished) {
        const std::string because = tool.reason.empty() ? "" : " (" + tool.reason + ")";
        return {{toolName, "wie es geendet hat, lässt sich nicht feststellen" + because +
                               ", deshalb ist nicht bestätigt, dass gta3.img vollständig und heil ist" +
                               details}};
    }
    return {};
}

} // namespace

std::vector<InstallFailure> InstallationFailures(const InstallReport& report, const ToolRun& tool,
                                                 std::optional<std::string_view> log,
                                                 std::string_view logPath, ArchiveWork work) {
    std::vector<InstallFailure> failures = failuresOf(report);
    const bool copied = std::any_of(report.steps.begin(), report.steps.end(), [](const InstallStep& step) {
        return step.kind == StepKind::copy && step.ok;
    });
    for (InstallFailure& failure : toolFailures(tool, log, logPath, copied, work))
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
    for (std::size_t index = 0; index < count && index < failuresShown; ++index)
        text += "\n- " + failures[index].what + ": " + failures[index].reason;
    if (count > failuresShown)
        text += "\n- und " + std::to_string(count - failuresShown) + " weitere";
    return text + "\n\n" + std::string(listNote) + "\n\n" + installAgainNote;
}

std::string FailureListText(const std::vector<InstallFailure>& failures) {
    std::string text(byteOrderMark);
    text += "Fehler bei der automatischen Installation von Velmora:\r\n";
    for (const InstallFailure& failure : failures)
        text += failure.what + ": " + failure.reason + "\r\n";
    return text;
}

std::string ListNote(std::string_view listPath, bool written, std::string_view reason) {
    if (written)
        return "Die vollständige Liste steht in " + std::string(listPath) + ".";
    return "Die vollständige Liste konnte nicht nach " + std::string(listPath) + " geschrieben werden (" +
           std::string(reason) + ").";
}

} // namespace velmora::install
