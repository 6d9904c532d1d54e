// On Windows scripts are in the ANSI code page (UTF-8 after a byte-order mark) and paths are UTF-16.

#include "imgarchive/text_encoding.h"
#include "platform/win32/wide_string.h"

#include <windows.h>

namespace velmora::imgarchive {
namespace {

unsigned codePageOf(ScriptEncoding encoding) {
    return encoding == ScriptEncoding::utf8 ? CP_UTF8 : CP_ACP;
}

} // namespace

std::filesystem::path pathFromScriptText(std::string_view text, ScriptEncoding encoding) {
    return platform::wideFrom(codePageOf(encoding), text);
}

std::string scriptTextFromPath(const std::filesystem::path& path, ScriptEncoding encoding) {
    return platform::narrowTo(codePageOf(encoding), path.native());
}

std::string displayText(const std::filesystem::path& path) {
    return platform::toUtf8(path.native());
}

} // namespace velmora::imgarchive
