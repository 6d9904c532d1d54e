/*
 * Writes report lines to a growing file, and pairs that file with the console so that losing the
 * log does not stop the run.
 */
#include "imgarchive/tool/log_file_report.h"

#include "imgarchive/archive_error.h"

#include <span>

namespace velmora::imgarchive {

LogFileReport::LogFileReport(FileSystem& fs, const std::filesystem::path& path)
    : file_(fs.open(path, OpenMode::create)) {
    append("\xEF\xBB\xBF");
}

void LogFileReport::line(std::string_view text) {
    std::string bytes(text);
    bytes += "\r\n";
    append(bytes);
}

void LogFileReport::append(std::string_view bytes) {
    file_->write(length_, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    // Advances only after a successful write, as the next offset: the mark takes 3 bytes, so the
    // first line starts at 3.
    length_ += bytes.size();
}

void ConsoleAndLogReport::line(std::string_view text) {
    console_.line(text);
    if (log_ == nullptr) {
        return;
    }
    try {
        log_->line(text);
    } catch (const ArchiveError& error) {
        // Later lines then skip the log, so the warning appears once.
        log_ = nullptr;
        console_.line(std::string("Warnung: das Protokoll wird nicht weitergeschrieben, ") + error.what());
    }
}

} // namespace velmora::imgarchive
