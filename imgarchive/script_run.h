#pragma once
// Runs a parsed script against the archive library, line by line, reporting as it goes.

#include "imgarchive/file_system.h"
#include "imgarchive/report.h"

#include <filesystem>
#include <string_view>

namespace velmora::imgarchive {

// Every line is tried even after a failure; imports that succeeded are saved by the next -save. Returns
// true only when every line succeeded. An empty script is a failure: the installer always writes one
// with at least an -open line. `log` is the file the report is written to, if any: importing it is
// refused as what it is.
bool runScript(FileSystem& fs, std::string_view scriptText, Report& report,
               const std::filesystem::path& log = {});

} // namespace velmora::imgarchive
