#pragma once
// The program keeps text as UTF-8; the Windows API takes UTF-16. These two convert at that boundary.
// Invalid input is not an error: each bad sequence becomes U+FFFD, as the system converts it.

#include <string>
#include <string_view>

namespace velmora::platform {

std::wstring toWide(std::string_view utf8);
std::string toUtf8(std::wstring_view wide);

} // namespace velmora::platform
