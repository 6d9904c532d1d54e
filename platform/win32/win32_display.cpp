/*
 * Answers questions about the screen from the system afresh at each call and keeps no state. The
 * two device-context queries hold the context only until they return.
 */
#include "platform/win32/win32_display.h"

#include "platform/win32/screen_dc.h"
#include "platform/win32/wide_string.h"

#include <windows.h>

#include <cwchar>
#include <iterator>

namespace velmora::platform {

int Win32Display::bitsPerPixel() const {
    const ScreenDc screen(GetDC(nullptr));
    if (!screen) {
        return 0;
    }
    return GetDeviceCaps(screen.get(), BITSPIXEL);
}

ScreenSize Win32Display::screenSize() const {
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

int Win32Display::dotsPerInch() const {
    const ScreenDc screen(GetDC(nullptr));
    // 96 is the density of 100 % scaling, so callers can divide by it: 144 means 150 %.
    const int dpi = screen ? GetDeviceCaps(screen.get(), LOGPIXELSX) : 0;
    return dpi > 0 ? dpi : 96;
}

std::optional<int> Win32Display::refreshRateHz() const {
    // The system requires the structure's size to be set before the call.
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    // 0 and 1 stand for "the hardware's default rate".
    if (!EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode) || mode.dmDisplayFrequency <= 1) {
        return std::nullopt;
    }
    return static_cast<int>(mode.dmDisplayFrequency);
}

std::string Win32Display::primaryDeviceDescription() const {
    DISPLAY_DEVICEW device{};
    device.cb = sizeof device;
    // Indexes count up from 0 until the call fails; without a primary device the result is empty.
    for (DWORD index = 0; EnumDisplayDevicesW(nullptr, index, &device, 0); ++index) {
        if (device.StateFlags & DISPLAY_DEVICE_PRIMARY_DEVICE) {
            // The length is bounded by the array, so the read stops at its end even without a
            // terminator.
            return toUtf8(
                {device.DeviceString, wcsnlen(device.DeviceString, std::size(device.DeviceString))});
        }
    }
    return {};
}

} // namespace velmora::platform
