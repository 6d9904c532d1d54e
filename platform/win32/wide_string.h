#pragma once
// The program keeps text as UTF-8 (and scripts for the archive tool in the ANSI code page); the Windows API
// takes UTF-16. These convert at that boundary. Invalid input is not an error: each bad sequence becomes
// U+FFFD, and a character the code page cannot hold its default character, as the system converts them.
// A conversion the system refuses (a code page it lacks, no memory) throws an error with a German message.

#include <string>
#include <string_view>

namespace velmora::platform {

// `codePage` is a Windows code page number such as CP_ACP or CP_UTF8.
std::wstring wideFrom(unsigned codePage, std::string_view text);
std::string narrowTo(unsigned codePage, std::wstring_view wide);

std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view wide);

} // namespace velmora::platform
