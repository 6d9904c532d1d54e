#include "imgarchive/tool/log_file_report.h"

#include <span>

namespace velmora::imgarchive {

LogFileReport::LogFileReport(FileSystem& fs, const std::filesystem::path& path)
    : file_(fs.open(path, OpenMode::create)) {
    append("\xEF\xBB\xBF");
}

void LogFileReport::line(std::string_view text) {
    append(text);
    append("\r\n");
}

void LogFileReport::append(std::string_view bytes) {
    file_->write(length_, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    length_ += bytes.size();
}

} // namespace velmora::imgarchive
