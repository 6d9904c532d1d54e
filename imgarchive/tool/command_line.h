#pragma once
// The SparkCS program without its entry point: arguments in, messages out, exit status back.

#include "imgarchive/file_system.h"
#include "imgarchive/report.h"

#include <filesystem>
#include <vector>

namespace velmora::imgarchive {

inline constexpr int exitSuccess = 0;
inline constexpr int exitFailure = 1;
inline constexpr int exitUsage = 2;

// `arguments` excludes the program name. With -script, the report also goes to the log beside the script.
int runCommandLine(const std::vector<std::filesystem::path>& arguments, FileSystem& fs, Report& console);

} // namespace velmora::imgarchive
