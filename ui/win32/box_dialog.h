#pragma once
// A message box built from an in-memory dialog template. Unlike MessageBoxW it takes any buttons and
// captions and keeps its close box working whatever the buttons are.

#include <windows.h>

#include <string>
#include <vector>

namespace velmora::ui::win32 {

struct BoxButton {
    int id = IDOK; // the command id, IDOK, IDYES, IDNO, IDRETRY...
    std::wstring caption;
};

struct BoxDescription {
    std::wstring title;
    std::wstring text;
    const wchar_t* icon = nullptr; // a system icon such as IDI_QUESTION, or none
    UINT sound = MB_OK;            // the MessageBeep kind that announces the box
    std::vector<BoxButton> buttons;
    int defaultButton = IDOK; // the id of the button that has the focus and that Enter presses
};

// Shows the box owned by `owner` (which may be null) and returns once it is dismissed: the id of the
// button pressed, or IDCANCEL when it was closed otherwise (close box, Esc). While the box is open every
// other top-level window of the calling thread is disabled.
int showBox(HWND owner, const BoxDescription& box);

} // namespace velmora::ui::win32
