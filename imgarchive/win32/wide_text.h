#pragma once
// Conversions between a code page's bytes and Windows' UTF-16.

#include <windows.h>

#include <string>
#include <string_view>

namespace velmora::imgarchive {

std::wstring wideFrom(UINT codePage, std::string_view text);
// Characters the code page cannot hold come out as its default character.
std::string narrowTo(UINT codePage, std::wstring_view wide);

} // namespace velmora::imgarchive
