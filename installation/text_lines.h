#pragma once
// Lines of the texts the installation reads back (the tool's log, the installation record), which end in
// LF or CR LF.

#include <string_view>

namespace velmora::install {

// Takes the next line off the front of `text`, without its line end.
inline std::string_view TakeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

} // namespace velmora::install
