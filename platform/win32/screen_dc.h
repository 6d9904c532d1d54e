#pragma once
// Owns the device context of the whole screen (GetDC without a window) and releases it exactly once.

#include "platform/win32/unique_handle.h"

#include <windows.h>

namespace velmora::platform {

inline void releaseScreenDc(HDC dc) {
    ReleaseDC(nullptr, dc);
}

using ScreenDc = UniqueHandle<HDC, releaseScreenDc>;

} // namespace velmora::platform
