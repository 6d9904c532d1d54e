#pragma once
// Text from files and archives made fit for a console and a log: bytes that a terminal would act on
// (an ESC sequence that clears it, a carriage return that hides the line) come out as \xHH escapes.

#include <string>
#include <string_view>

namespace velmora::imgarchive {

// An entry name as it is stored: every byte outside printable ASCII becomes \xHH, a backslash `\\`.
std::string shownName(std::string_view name);
// UTF-8 text such as a path: control characters (C0, DEL, C1) and bytes that are not UTF-8 become \xHH;
// everything else, backslashes and letters outside ASCII included, stays as it is.
std::string shownText(std::string_view utf8);
// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isUtf8(std::string_view text);

} // namespace velmora::imgarchive
