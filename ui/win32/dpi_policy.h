#pragma once
// Which dpi each of the program's windows is laid out for.

#include "ui/win32/dpi_scale.h"

#include <windows.h>

namespace velmora::ui::win32 {

class DpiPolicy {
public:
    // Each window follows the dpi of the screen it is on. Where the system tells no window's dpi
    // (before Windows 10), every window takes the system's dpi as it is now, at start.
    static DpiPolicy ofScreens();
    // Every window starts at this dpi whatever its screen's, for tests of the scaling. A move to a screen
    // of another dpi still counts.
    static DpiPolicy startingAt(int dpi) { return DpiPolicy(dpi, false); }

    // The dpi a window starts with; none for the screen the program's windows start on.
    DpiScale forWindow(HWND hwnd) const;

private:
    DpiPolicy(int dpi, bool asksWindows)
        : dpi_(dpi)
        , asksWindows_(asksWindows) {}

    int dpi_;
    bool asksWindows_;
};

// The outer size the window needs for this client area with its style. The frame is the system's, drawn at
// the dpi the system gives the window, whatever dpi its content is laid out for.
SIZE outerSize(HWND hwnd, SIZE client, DWORD style, DWORD exStyle);

} // namespace velmora::ui::win32
