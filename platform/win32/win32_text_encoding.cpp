#include "platform/win32/win32_text_encoding.h"

#include "platform/win32/wide_string.h"

#include <windows.h>

#include <optional>

namespace velmora::platform {

namespace {

// One character's bytes in `codePage`, or nothing when the code page has no place for it. Best-fit
// mappings are refused: they would turn a path into the path of another file. A UTF-8 code page holds
// every character, and the system refuses to be asked whether it used a default there.
std::optional<std::string> encodedCharacter(UINT codePage, std::wstring_view character) {
    const bool unicodePage = codePage == CP_UTF8;
    BOOL usedDefault = FALSE;
    const int length = static_cast<int>(character.size());
    char bytes[8] = {};
    const int written =
        WideCharToMultiByte(codePage, unicodePage ? 0 : WC_NO_BEST_FIT_CHARS, character.data(), length, bytes,
                            sizeof bytes, nullptr, unicodePage ? nullptr : &usedDefault);
    if (written <= 0 || usedDefault)
        return std::nullopt;
    return std::string(bytes, static_cast<std::size_t>(written));
}

} // namespace

AnsiText Win32TextEncoding::toAnsi(std::string_view utf8) {
    const UINT codePage = GetACP();
    const std::wstring wide = toWide(utf8);
    AnsiText result{.ok = true, .bytes = {}, .unrepresentable = {}};
    for (std::size_t at = 0; at < wide.size();) {
        const bool pair =
            IS_HIGH_SURROGATE(wide[at]) && at + 1 < wide.size() && IS_LOW_SURROGATE(wide[at + 1]);
        const std::wstring_view character(wide.data() + at, pair ? 2 : 1);
        at += character.size();
        if (const auto bytes = encodedCharacter(codePage, character)) {
            result.bytes += *bytes;
        } else {
            result.ok = false;
            result.unrepresentable += toUtf8(character);
        }
    }
    if (!result.ok)
        result.bytes.clear();
    return result;
}

} // namespace velmora::platform
