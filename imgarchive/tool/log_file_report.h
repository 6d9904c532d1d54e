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

// Sends every line to two reports.
class TeeReport final : public Report {
public:
    TeeReport(Report& first, Report& second)
        : first_(first)
        , second_(second) {}
    void line(std::string_view text) override {
        first_.line(text);
        second_.line(text);
    }

private:
    Report& first_;
    Report& second_;
};

} // namespace velmora::imgarchive
