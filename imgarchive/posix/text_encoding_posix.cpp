// On POSIX systems paths are byte strings; scripts and messages use them unchanged, whatever a script's
// byte-order mark says.

#include "imgarchive/text_encoding.h"

namespace velmora::imgarchive {

std::filesystem::path pathFromScriptText(std::string_view text, ScriptEncoding) {
    return std::filesystem::path(std::string(text));
}

std::string scriptTextFromPath(const std::filesystem::path& path, ScriptEncoding) {
    return path.native();
}

std::string displayText(const std::filesystem::path& path) {
    return path.native();
}

} // namespace velmora::imgarchive
