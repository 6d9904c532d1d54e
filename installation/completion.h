#pragma once
// What the player is told when the installation's progress bar is full: the plain "done" only when every
// copy and every archive import succeeded, otherwise how many steps failed, the first few with their
// reasons, and where the full list is.

#include "installation/install_report.h"
#include "platform/archive_tool_result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::platform {
class FileSystem;
}

namespace velmora::install {

inline constexpr const char* completedMessage = "Velmora - Automatische Installation abgeschlossen";
// The end of every message with failures. The game may not start with part of the mod, and the dialog
// stays in its end state, so another installation needs a new start of the program.
inline constexpr const char* installAgainNote =
    "Starte das Spiel so noch nicht: Behebe die Fehler und installiere noch einmal, bevor du spielst. "
    "Beende dazu Velmora und starte das Programm neu, denn \"Installieren!\" lässt sich in diesem Lauf "
    "nicht noch einmal drücken.";
// How many failures the message names; the rest are in the list file.
inline constexpr std::size_t failuresShown = 5;

// What a run of the archive tool is for; its failures say what did not happen in those words.
enum class ArchiveWork {
    install, // imports the models and textures
    undo,    // exports the entries to compare them, imports originals back, deletes added entries
};

enum class ToolState {
    notStarted, // the start failed
    running,
    ended,
    unknown, // started, but how it ended cannot be told: no handle to watch it by, or watching failed
};

struct ToolRun {
    ToolState state = ToolState::notStarted;
    std::uint32_t exitCode = 0; // when ended
    // German: why it did not start; when unknown, the failed call of watching it (empty: no handle).
    std::string reason;
};

// Every failure: the engine's, then the archive tool's, decided from its exit code and its result file
// (nothing when there is none or it is unfinished), said in the words of toolOutcomeWords, never in the
// tool's own. An unknown end is a failure unless the result is there to tell. When the archive could not
// be opened, that one failure stands for the tool's. Empty: all went well.
std::vector<InstallFailure> InstallationFailures(const InstallReport& report, const ToolRun& tool,
                                                 const std::optional<platform::ToolResult>& result,
                                                 std::string_view logPath,
                                                 ArchiveWork work = ArchiveWork::install);

// The installer's words for what became of a command of the tool.
struct ToolOutcomeWords {
    platform::ToolOutcome outcome;
    const char* words;
};
inline constexpr ToolOutcomeWords toolOutcomeWords[] = {
    {platform::ToolOutcome::notFound, "Datei oder Ordner nicht gefunden"},
    {platform::ToolOutcome::inUse,
     "die Datei wird gerade von einem anderen Programm benutzt (läuft das Spiel noch?)"},
    {platform::ToolOutcome::inUseByWriter,
     "die Datei wird gerade von einem anderen Lauf von SparkCS geschrieben"},
    {platform::ToolOutcome::accessDenied, "Zugriff verweigert (schreibgeschützt oder keine Berechtigung)"},
    {platform::ToolOutcome::isFolder, "das ist ein Ordner, keine Datei"},
    {platform::ToolOutcome::notRegular, "keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Verweis)"},
    {platform::ToolOutcome::invalidPath, "der Pfad enthält ein Steuerzeichen"},
    {platform::ToolOutcome::endOfFile, "die Datei ist kürzer als erwartet"},
    {platform::ToolOutcome::systemError, "ein Fehler des Systems"},
    {platform::ToolOutcome::refused, "von SparkCS abgelehnt"},
    {platform::ToolOutcome::damagedJournal,
     "gta3.img kann halb geschrieben sein, denn das Journal eines unterbrochenen "
     "Laufs ist beschädigt: spiele eine Sicherung zurück"},
    {platform::ToolOutcome::notOpen, "kein Archiv geöffnet"},
    {platform::ToolOutcome::unsaved, "Änderungen wurden nicht gespeichert"},
    {platform::ToolOutcome::saveFailed, "Änderungen wurden nicht gespeichert, weil das Speichern "
                                        "fehlgeschlagen ist; das Archiv ist unverändert"},
    {platform::ToolOutcome::outOfMemory, "nicht genug Arbeitsspeicher"},
    {platform::ToolOutcome::invalidLine, "die Zeile ist kein Befehl von SparkCS"},
    {platform::ToolOutcome::invalidScript, "das Skript ist leer oder unlesbar"},
};

// `listNote` says where the full list is (or why it is missing); unused when nothing failed.
std::string CompletionMessage(const std::vector<InstallFailure>& failures, std::string_view listNote);

// Writes every failure, one per line, UTF-8 with byte-order mark and CR LF as Windows editors expect.
std::string FailureListText(const std::vector<InstallFailure>& failures);

// The sentence of the message that points to the list file, after an attempt to write it.
std::string ListNote(std::string_view listPath, bool written, std::string_view reason);

} // namespace velmora::install
