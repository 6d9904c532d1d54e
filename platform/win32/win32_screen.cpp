#include "platform/win32/win32_screen.h"

#include <windows.h>

namespace velmora::platform {

ScreenSize Win32Screen::size() const {
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

} // namespace velmora::platform
