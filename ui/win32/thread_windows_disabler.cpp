#include "ui/win32/thread_windows_disabler.h"

#include <exception>

namespace velmora::ui::win32 {

namespace {

struct Collected {
    std::vector<HWND> windows;
    std::exception_ptr error;
};

// An exception must not unwind through the system's enumeration.
BOOL CALLBACK collect(HWND window, LPARAM into) noexcept {
    auto& collected = *reinterpret_cast<Collected*>(into);
    try {
        collected.windows.push_back(window);
        return TRUE;
    } catch (...) {
        collected.error = std::current_exception();
        return FALSE;
    }
}

std::vector<HWND> threadWindows() {
    Collected collected;
    EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&collected));
    if (collected.error) {
        std::rethrow_exception(collected.error);
    }
    return collected.windows;
}

} // namespace

ThreadWindowsDisabler::ThreadWindowsDisabler() {
    const std::vector<HWND> windows = threadWindows();
    disabled_.reserve(windows.size());
    for (HWND window : windows) {
        if (IsWindowEnabled(window)) {
            EnableWindow(window, FALSE);
            disabled_.push_back(window);
        }
    }
}

void ThreadWindowsDisabler::restore() {
    for (HWND window : disabled_) {
        // A window destroyed while the box was open is gone; its handle may not be used again.
        if (IsWindow(window)) {
            EnableWindow(window, TRUE);
        }
    }
    disabled_.clear();
}

} // namespace velmora::ui::win32
