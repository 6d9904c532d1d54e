#pragma once
// Runs a parsed script against the archive library, line by line, reporting as it goes.

#include "imgarchive/file_system.h"
#include "imgarchive/report.h"

#include "platform/archive_tool_result.h"

#include <filesystem>
#include <string_view>

namespace velmora::imgarchive {

// The files of the run itself, if any: the script and the log the report is written to. Importing the
// log or exporting onto either is refused as what it is.
struct RunFiles {
    std::filesystem::path script;
    std::filesystem::path log;
};

// Every line is tried even after a failure; imports that succeeded are saved by the next -save. Returns
// true only when every line succeeded. An empty script is a failure: the installer always writes one
// with at least an -open line. `result`, if given, gets what became of each command, for the result file
// (its exit status is the caller's to set).
bool runScript(FileSystem& fs, std::string_view scriptText, Report& report, const RunFiles& own = {},
               platform::ToolResult* result = nullptr);

} // namespace velmora::imgarchive
