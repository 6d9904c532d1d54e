// On Windows scripts are in the ANSI code page and paths are UTF-16.

#include "imgarchive/text_encoding.h"
#include "platform/win32/wide_string.h"

#include <windows.h>

namespace velmora::imgarchive {

std::filesystem::path pathFromScriptText(std::string_view text) {
    return platform::wideFrom(CP_ACP, text);
}

std::string scriptTextFromPath(const std::filesystem::path& path) {
    return platform::narrowTo(CP_ACP, path.native());
}

std::string displayText(const std::filesystem::path& path) {
    return platform::toUtf8(path.native());
}

} // namespace velmora::imgarchive
