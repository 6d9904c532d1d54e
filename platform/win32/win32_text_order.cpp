#include "platform/win32/win32_text_order.h"

#include "platform/win32/system_failure.h"
#include "platform/win32/wide_string.h"

#include <windows.h>

namespace velmora::platform {

int Win32TextOrder::compare(std::string_view a, std::string_view b) {
    const std::wstring wideA = toWide(a);
    const std::wstring wideB = toWide(b);
    const int result =
        CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, wideA.c_str(), static_cast<int>(wideA.size()),
                       wideB.c_str(), static_cast<int>(wideB.size()));
    if (result == 0)
        throw systemFailure("Zwei Texte ließen sich nicht vergleichen");
    return result - CSTR_EQUAL;
}

} // namespace velmora::platform
