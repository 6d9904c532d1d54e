#pragma once
// Text from files and archives made fit for a console and a log: bytes that a terminal would act on
// (an ESC sequence that clears it, a carriage return that hides the line) come out as \xHH escapes.

#include <string>
#include <string_view>

namespace velmora::imgarchive {

// An entry name as it is stored: every byte outside printable ASCII becomes \xHH, a backslash `\\`.
std::string shownName(std::string_view name);
// UTF-8 text such as a path: control characters (C0, DEL, C1), characters that show as nothing or turn
// the direction of the text (byte-order marks, zero-width characters, bidirectional overrides such as
// U+202E) and bytes that are not UTF-8 become \xHH, a byte each; everything else, backslashes and letters
// outside ASCII included, stays as it is.
std::string shownText(std::string_view utf8);
// The same for at most the first `characters` characters; when there are more, what is left out is said
// as the text's length: `-opennnn… (1048576 Bytes)`. Messages echo text of any length this way.
std::string shownExcerpt(std::string_view utf8, std::size_t characters);
// Paths in messages are cut after this many characters: far beyond any real path.
inline constexpr std::size_t longestShownPath = 1024;
// What a message echoes of a word, a name or text where none belongs; a command is a few letters long,
// an entry name at most 23.
inline constexpr std::size_t longestShownWord = 40;
// An entry name given by the player as shownName shows it, cut after longestShownWord bytes like
// shownExcerpt.
std::string shownGivenName(std::string_view name);
// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isUtf8(std::string_view text);

} // namespace velmora::imgarchive
