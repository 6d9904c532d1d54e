#pragma once
// A click of the mouse as the player makes it: the cursor moves there and the button goes down and up,
// so that the system finds the window under the point itself.

#include <windows.h>

namespace velmora::testing {

inline void clickOnScreen(POINT at) {
    SetCursorPos(at.x, at.y);
    INPUT presses[2] = {};
    presses[0].type = presses[1].type = INPUT_MOUSE;
    presses[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    presses[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, presses, sizeof(INPUT));
}

// The middle of a control's window on the screen.
inline POINT middleOnScreen(HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

} // namespace velmora::testing
