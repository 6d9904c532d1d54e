// On Windows scripts are in the ANSI code page and paths are UTF-16.

#include "imgarchive/text_encoding.h"
#include "imgarchive/win32/wide_text.h"

namespace velmora::imgarchive {

std::filesystem::path pathFromScriptText(std::string_view text) {
    return wideFrom(CP_ACP, text);
}

std::string scriptTextFromPath(const std::filesystem::path& path) {
    return narrowTo(CP_ACP, path.native());
}

std::string displayText(const std::filesystem::path& path) {
    return narrowTo(CP_UTF8, path.native());
}

} // namespace velmora::imgarchive
