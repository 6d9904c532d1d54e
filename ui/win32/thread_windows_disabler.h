#pragma once
// Makes a box task-modal: while it is open, every top-level window of the calling thread is disabled, so
// the player can neither click nor type into the program's windows behind it.

#include <windows.h>

#include <vector>

namespace velmora::ui::win32 {

class ThreadWindowsDisabler {
public:
    // Disables the thread's enabled top-level windows; windows that were disabled already stay untouched.
    ThreadWindowsDisabler();
    ThreadWindowsDisabler(const ThreadWindowsDisabler&) = delete;
    ThreadWindowsDisabler& operator=(const ThreadWindowsDisabler&) = delete;
    ~ThreadWindowsDisabler() { restore(); }

    // Enables again what the constructor disabled; later calls do nothing. A box calls it before it ends
    // so that the system can hand the activation back to the box's owner.
    void restore();

private:
    std::vector<HWND> disabled_;
};

} // namespace velmora::ui::win32
