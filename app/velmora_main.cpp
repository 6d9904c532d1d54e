// The program's entry point: plugs the native peers and the Windows services into the window set.

#include "app/native_services.h"
#include "app/program_windows.h"
#include "assets/resource_ids.h"
#include "platform/win32/ole_scope.h"
#include "platform/win32/system_error_reason.h"
#include "platform/win32/win32_application_folder.h"
#include "platform/win32/win32_security_tokens.h"
#include "ui/win32/file_diagnostic_log.h"
#include "ui/win32/message_loop.h"
#include "ui/win32/win32_dialogs.h"
#include "ui/win32/win32_peer_factory.h"
#include "windowset/window_set.h"

#include <windows.h>

#include <commctrl.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace {

void logFailedCall(velmora::ui::DiagnosticLog& log, const char* call, const char* purpose,
                   std::uint32_t code) {
    log.write(
        velmora::ui::systemFailureLine(call, purpose, code, velmora::platform::systemErrorReason(code)));
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    auto log = std::make_unique<velmora::ui::win32::FileDiagnosticLog>(
        velmora::ui::win32::FileDiagnosticLog::playerFolder());
    log->write(std::string("Start: Velmora ") + velmora::assets::versionText + " unter " +
               velmora::ui::win32::windowsVersion());
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    // The system's classes are registered anyway on current systems; a failure shows in the first
    // control that cannot be made.
    if (!InitCommonControlsEx(&controls))
        logFailedCall(*log, "InitCommonControlsEx", "Steuerelemente", GetLastError());
    const velmora::platform::OleScope ole;
    velmora::ui::win32::Win32Dialogs dialogs;
    // The pictures, the browser and the system's controls need COM on this thread: without it nothing
    // of the program works, so it says why and ends before any window.
    if (!ole.initialised()) {
        const auto code = static_cast<std::uint32_t>(ole.result());
        logFailedCall(*log, "OleInitialize", "OLE", code);
        dialogs.message("Velmora kann nicht starten, weil Windows OLE nicht einrichten konnte (" +
                        velmora::platform::systemErrorReason(code) + ").");
        return 1;
    }

    // The services and the loop are made before any window; a failure there ends the program with its
    // message instead of an unexplained crash.
    std::optional<velmora::ui::win32::Win32EventLoop> loop;
    std::optional<velmora::app::NativeServices> native;
    try {
        loop.emplace();
        native.emplace();
    } catch (const std::exception& e) {
        log->write(std::string("Start abgebrochen: ") + e.what());
        dialogs.message(e.what());
        return 1;
    }
    velmora::ui::win32::Win32PeerFactory peers;
    velmora::platform::Win32SecurityTokens tokens;
    velmora::platform::Win32ApplicationFolder folder;
    velmora::windowset::WindowSet windows(*loop, dialogs, native->services(tokens, folder), std::move(log));
    windows.setPeerFactory(&peers);
    windows.create(velmora::app::programWindows());
    if (!windows.start())
        return 1;
    return loop->run();
}
