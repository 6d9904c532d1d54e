#pragma once
// The result file of the archive tool: what a script run did, command by command, in words no rewording
// of a message changes. SparkCS writes it beside its log; the installer decides from it alone (and the
// exit code) and says it in German words of its own.
//
// Text, UTF-8, CR LF: a first line "SparkCS-Ergebnis 1", one line per command (tab-separated: line
// number, command, outcome, system, code, name), and a last line "Ende", tab, exit status. A file
// without that last line is unfinished and says nothing.

#include "platform/system_error_code.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::platform {

// What became of one command. The tokens in the file are these names.
enum class ToolOutcome {
    ok,
    absent,        // -export or -delete of an entry the archive does not hold: done, nothing there
    notFound,      // a file or its folder is missing
    inUse,         // held by a program that only reads it, such as the game
    inUseByWriter, // held by a program writing it, such as another run of the tool
    accessDenied,
    isFolder,
    notRegular,     // a device, a pipe, a FIFO or a link where a file belongs
    invalidPath,    // a control character in a path
    endOfFile,      // a file shorter than it was
    systemError,    // another failure of the system: see the code
    refused,        // a rule of the tool: a name, a queued change, a broken archive …
    damagedJournal, // a journal of an interrupted run is damaged: the archive may be half written
    notOpen,        // no archive open, because an -open before failed or is missing
    unsaved,        // changes left unsaved at -close or at the script's end
    saveFailed,     // the same after a -save that failed and put the archive back as it was
    outOfMemory,
    invalidLine,   // a line that is no command
    invalidScript, // the script as a whole: empty, or not clean UTF-16
};

struct ToolCommandResult {
    std::uint64_t line = 0; // 0: the script as a whole or its end
    std::string command;    // "-open", "-import" …; "Skriptende" for the end, "-" for no command
    ToolOutcome outcome = ToolOutcome::ok;
    ErrorSystem system = ErrorSystem::none;
    std::uint32_t code = 0;
    std::string name; // the entry or file concerned, as messages show it; may be empty

    friend bool operator==(const ToolCommandResult&, const ToolCommandResult&) = default;
};

struct ToolResult {
    std::vector<ToolCommandResult> commands;
    int exitStatus = 0;

    friend bool operator==(const ToolResult&, const ToolResult&) = default;
};

// The result file beside a log: its extension replaced by ".ergebnis" (script.log → script.ergebnis).
std::string ToolResultPathFor(std::string_view logPath);

std::string FormatToolResult(const ToolResult& result);
// Nothing for a file that is not a finished result of this format.
std::optional<ToolResult> ParseToolResult(std::string_view text);

} // namespace velmora::platform
