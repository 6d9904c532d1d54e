#pragma once
// Sets a value of a window (its style, the pointer its procedure finds its owner by, a dialog's answer).
// The system answers the old value, which may be 0, so only the error code set on the way tells a failure.

#include <windows.h>

namespace velmora::platform {

[[nodiscard]] inline bool setWindowData(HWND hwnd, int index, LONG_PTR value) noexcept {
    SetLastError(ERROR_SUCCESS);
    return SetWindowLongPtrW(hwnd, index, value) != 0 || GetLastError() == ERROR_SUCCESS;
}

} // namespace velmora::platform
