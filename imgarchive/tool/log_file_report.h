#pragma once
// The log beside the script: the console window the installer opens closes when the tool ends, so the
// log is what the player can still read. UTF-8 with a byte-order mark and CR LF, as Windows editors expect.

#include "imgarchive/file_system.h"
#include "imgarchive/report.h"

#include <cstdint>
#include <memory>

namespace velmora::imgarchive {

class LogFileReport final : public Report {
public:
    // Creates or empties the file; throws FileError when it cannot.
    LogFileReport(FileSystem& fs, const std::filesystem::path& path);
    void line(std::string_view text) override;

private:
    void append(std::string_view bytes);

    std::unique_ptr<File> file_;
    std::uint64_t length_ = 0;
};

// Sends every line to the console and to the log. A log that stops taking lines (a full disk) is dropped
// with a warning on the console: the archive work matters more than its record.
class ConsoleAndLogReport final : public Report {
public:
    ConsoleAndLogReport(Report& console, Report& log)
        : console_(console)
        , log_(&log) {}
    void line(std::string_view text) override;

private:
    Report& console_;
    Report* log_;
};

} // namespace velmora::imgarchive
