// The program's entry point: plugs the native peers and the Windows services into the window set.

#include "platform/win32/mci_media_player.h"
#include "platform/win32/ole_scope.h"
#include "platform/win32/shell_web_launcher.h"
#include "platform/win32/win32_application_folder.h"
#include "platform/win32/win32_browser_emulation.h"
#include "platform/win32/win32_screen.h"
#include "platform/win32/win32_security_tokens.h"
#include "ui/win32/message_loop.h"
#include "ui/win32/wic_picture_files.h"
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
    velmora::platform::Win32Screen screen;
    velmora::platform::ShellWebLauncher webLauncher;
    velmora::platform::MciMediaPlayer mediaPlayer;
    velmora::platform::Win32BrowserEmulation browserEmulation;
    velmora::ui::win32::WicPictureFiles pictureFiles;

    velmora::windowset::WindowSet windows(
        loop, dialogs, {tokens, folder, screen, webLauncher, mediaPlayer, browserEmulation, pictureFiles});
    windows.setPeerFactory(&peers);
    windows.create();
    if (!windows.start())
        return 1;
    return loop.run();
}
