#pragma once
// What the player is told when the installation's progress bar is full: the plain "done" only when every
// copy and every archive import succeeded, otherwise how many steps failed, the first few with their
// reasons, and where the full list is.

#include "installation/install_report.h"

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

// Every failure: the engine's, then the archive tool's, read from its exit code and its log (the text
// of script.log, UTF-8 with or without byte-order mark; nothing when there is no log). An unknown end is
// a failure unless the log is there to tell. When the archive
// could not be opened, that one failure stands for the tool's. Empty: all went well.
std::vector<InstallFailure> InstallationFailures(const InstallReport& report, const ToolRun& tool,
                                                 std::optional<std::string_view> log,
                                                 std::string_view logPath,
                                                 ArchiveWork work = ArchiveWork::install);

// `listNote` says where the full list is (or why it is missing); unused when nothing failed. Windows
// error codes in the tool's log come with their German words.
std::string CompletionMessage(const std::vector<InstallFailure>& failures, std::string_view listNote);

// Writes every failure, one per line, UTF-8 with byte-order mark and CR LF as Windows editors expect.
std::string FailureListText(const std::vector<InstallFailure>& failures);

// The sentence of the message that points to the list file, after an attempt to write it.
std::string ListNote(std::string_view listPath, bool written, std::string_view reason);

} // namespace velmora::install
