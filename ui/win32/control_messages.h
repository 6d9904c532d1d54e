#pragma once
// The messages that fill a control, as functions whose answer must be used. The build check of dropped
// results cannot see through SendMessageW, so these are the only places that send them
// (tests/build_check/checked_messages.sh keeps it so).

#include "platform/win32/wide_string.h"
#include "ui/application.h"
#include "ui/control.h"
#include "ui/diagnostic_log.h"
#include "ui/window.h"

#include <windows.h>

#include <commctrl.h>

#include <exception>
#include <string>
#include <string_view>

namespace velmora::ui::win32 {

// What a list, table or tree shows in place of its lines when the system would not take them.
inline constexpr const char* listNotFilled =
    "Diese Liste konnte nicht gefüllt werden. Einzelheiten stehen in Velmora.log.";

// Logs a message the control refused; messages set no error code, so the answer is what is known.
inline bool acceptedMessage(bool ok, Control& control, std::string_view message, LRESULT answer) noexcept {
    if (!ok) {
        try {
            control.window().application().log().write(
                "Systemfehler: " + std::string(message) + " (" + control.name() + "), Antwort " +
                std::to_string(answer) + ": vom Steuerelement abgelehnt");
        } catch (const std::exception&) {
            // No memory for the line: the log is never a reason to fail.
        }
    }
    return ok;
}

[[nodiscard]] inline bool addListBoxString(Control& control, HWND list, const std::string& text) {
    const LRESULT answer =
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(platform::toWide(text).c_str()));
    return acceptedMessage(answer != LB_ERR && answer != LB_ERRSPACE, control, "LB_ADDSTRING", answer);
}

[[nodiscard]] inline bool insertListViewItem(Control& control, HWND table, const LVITEMW& item) {
    const LRESULT answer = SendMessageW(table, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return acceptedMessage(answer != -1, control, "LVM_INSERTITEMW", answer);
}

// The new item, or none.
[[nodiscard]] inline HTREEITEM insertTreeItem(Control& control, HWND tree, const TVINSERTSTRUCTW& insert) {
    const LRESULT answer = SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert));
    acceptedMessage(answer != 0, control, "TVM_INSERTITEMW", answer);
    return reinterpret_cast<HTREEITEM>(answer);
}

[[nodiscard]] inline bool insertListViewColumn(Control& control, HWND table, int index,
                                               const LVCOLUMNW& column) {
    const LRESULT answer =
        SendMessageW(table, LVM_INSERTCOLUMNW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column));
    return acceptedMessage(answer != -1, control, "LVM_INSERTCOLUMNW", answer);
}

[[nodiscard]] inline bool setListViewText(Control& control, HWND table, int row, const LVITEMW& cell) {
    const LRESULT answer =
        SendMessageW(table, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
    return acceptedMessage(answer != FALSE, control, "LVM_SETITEMTEXTW", answer);
}

[[nodiscard]] inline bool insertTab(Control& control, HWND tabs, int index, const TCITEMW& tab) {
    const LRESULT answer =
        SendMessageW(tabs, TCM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&tab));
    return acceptedMessage(answer != -1, control, "TCM_INSERTITEMW", answer);
}

[[nodiscard]] inline bool openAnimation(Control& control, HWND animation, HMODULE module, WORD resource) {
    const LRESULT answer = SendMessageW(animation, ACM_OPENW, reinterpret_cast<WPARAM>(module),
                                        reinterpret_cast<LPARAM>(MAKEINTRESOURCEW(resource)));
    return acceptedMessage(answer != FALSE, control, "ACM_OPENW", answer);
}

} // namespace velmora::ui::win32
