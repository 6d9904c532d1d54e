// On POSIX systems paths are byte strings; scripts and messages use them unchanged.

#include "imgarchive/text_encoding.h"

namespace velmora::imgarchive {

std::filesystem::path pathFromScriptText(std::string_view text) {
    return std::filesystem::path(std::string(text));
}

std::string scriptTextFromPath(const std::filesystem::path& path) {
    return path.native();
}

std::string displayText(const std::filesystem::path& path) {
    return path.native();
}

} // namespace velmora::imgarchive
