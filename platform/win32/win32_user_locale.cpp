#include "platform/win32/win32_user_locale.h"

#include "platform/win32/system_failure.h"
#include "platform/win32/wide_string.h"

#include <windows.h>

namespace velmora::platform {

namespace {

// The system allows up to three characters and the terminator.
constexpr int separatorBuffer = 4;

} // namespace

std::string Win32UserLocale::decimalSeparator() const {
    wchar_t separator[separatorBuffer];
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, separatorBuffer);
    if (length == 0) {
        throw systemFailure("Das Zahlenformat des Benutzers ist nicht bekannt");
    }
    // The count includes the terminating zero.
    return toUtf8({separator, static_cast<std::size_t>(length - 1)});
}

} // namespace velmora::platform
