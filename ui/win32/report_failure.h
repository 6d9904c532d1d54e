#pragma once
// The last resort at the boundaries where the system calls the program (window procedures, the message
// loop): an exception must not unwind through the system's code, so it is shown in the system's own box,
// which needs nothing of the program that may have just failed.

#include "platform/win32/wide_string.h"

#include <windows.h>

#include <exception>

namespace velmora::ui::win32 {

inline void reportFailure(HWND owner, const std::exception& e) noexcept {
    try {
        MessageBoxW(owner, platform::toWide(e.what()).c_str(), L"Velmora",
                    MB_OK | MB_ICONERROR | MB_TASKMODAL);
    } catch (const std::exception&) {
        // Not even the text could be converted: the plain box still says that something went wrong.
        MessageBoxW(owner, L"Ein unbekannter Fehler ist aufgetreten.", L"Velmora",
                    MB_OK | MB_ICONERROR | MB_TASKMODAL);
    }
}

} // namespace velmora::ui::win32
