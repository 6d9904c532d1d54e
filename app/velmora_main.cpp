// The program's entry point: plugs the native peers and the Windows services into the window set.

#include "app/native_services.h"
#include "platform/win32/ole_scope.h"
#include "platform/win32/win32_application_folder.h"
#include "platform/win32/win32_security_tokens.h"
#include "ui/win32/message_loop.h"
#include "ui/win32/win32_dialogs.h"
#include "ui/win32/win32_peer_factory.h"
#include "windowset/window_set.h"

#include <windows.h>

#include <commctrl.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    const velmora::platform::OleScope ole;

    velmora::ui::win32::Win32EventLoop loop;
    velmora::ui::win32::Win32Dialogs dialogs;
    velmora::ui::win32::Win32PeerFactory peers;
    velmora::platform::Win32SecurityTokens tokens;
    velmora::platform::Win32ApplicationFolder folder;
    velmora::app::NativeServices native;
    velmora::windowset::WindowSet windows(loop, dialogs, native.services(tokens, folder));
    windows.setPeerFactory(&peers);
    windows.create();
    if (!windows.start())
        return 1;
    return loop.run();
}
