#pragma once
// One line to check a system call: its result says whether it worked, and a failure goes to the
// diagnostic log with the call, what it was for, the system's code and the German reason.

#include "platform/win32/system_error_reason.h"
#include "platform/win32/window_data.h"
#include "ui/application.h"
#include "ui/control.h"
#include "ui/diagnostic_log.h"
#include "ui/window.h"

#include <windows.h>

#include <exception>
#include <string_view>

namespace velmora::ui::win32 {

inline void logFailedCall(DiagnosticLog& log, std::string_view call, std::string_view purpose,
                          DWORD code) noexcept {
    try {
        log.write(systemFailureLine(call, purpose, code, platform::systemErrorReason(code)));
    } catch (const std::exception&) {
        // No memory for the line: the log is never a reason to fail.
    }
}

// `ok` is the call's own success test; the system's code is read at once, before anything else runs.
inline bool checkedCall(bool ok, DiagnosticLog& log, std::string_view call,
                        std::string_view purpose) noexcept {
    if (!ok) {
        const DWORD code = GetLastError();
        logFailedCall(log, call, purpose, code);
    }
    return ok;
}

// The same for a call made for a control: the purpose is the control's name, the log its application's.
inline bool checkedCall(bool ok, Control& control, std::string_view call) noexcept {
    if (!ok) {
        const DWORD code = GetLastError();
        logFailedCall(control.window().application().log(), call, control.name(), code);
    }
    return ok;
}

// Changes a window's style or the like for a control.
inline bool setWindowLong(Control& control, HWND hwnd, int index, LONG_PTR value) noexcept {
    return checkedCall(platform::setWindowData(hwnd, index, value), control, "SetWindowLongPtrW");
}

} // namespace velmora::ui::win32
