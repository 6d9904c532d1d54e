// The program's entry point: plugs the native peers and the Windows services into the window set.

#include "app/native_services.h"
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

#include <memory>
#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    using velmora::ui::systemFailureLine;
    auto log = std::make_unique<velmora::ui::win32::FileDiagnosticLog>(
        velmora::ui::win32::FileDiagnosticLog::playerFolder());
    log->write(std::string("Start: Velmora ") + velmora::assets::versionText + " unter " +
               velmora::ui::win32::windowsVersion());
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    // The system's classes are registered anyway on current systems; a failure shows in the first
    // control that cannot be made.
    if (!InitCommonControlsEx(&controls)) {
        const DWORD code = GetLastError();
        log->write(systemFailureLine("InitCommonControlsEx", "Steuerelemente", code,
                                     velmora::platform::systemErrorReason(code)));
    }
    // Without OLE the mini browser falls back to the default browser and the picture decoder is missing,
    // which those parts say themselves when they are used.
    const velmora::platform::OleScope ole;
    if (!ole.initialised()) {
        const auto code = static_cast<std::uint32_t>(ole.result());
        log->write(
            systemFailureLine("OleInitialize", "OLE", code, velmora::platform::systemErrorReason(code)));
    }

    velmora::ui::win32::Win32EventLoop loop;
    velmora::ui::win32::Win32Dialogs dialogs;
    velmora::ui::win32::Win32PeerFactory peers;
    velmora::platform::Win32SecurityTokens tokens;
    velmora::platform::Win32ApplicationFolder folder;
    velmora::app::NativeServices native;
    velmora::windowset::WindowSet windows(loop, dialogs, native.services(tokens, folder), std::move(log));
    windows.setPeerFactory(&peers);
    windows.create();
    if (!windows.start())
        return 1;
    return loop.run();
}
