// The program's entry point: plugs the native peers and the Windows services into the window set.

#include "platform/win32/ole_scope.h"
#include "platform/win32/win32_application_folder.h"
#include "platform/win32/win32_display.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_processes.h"
#include "platform/win32/win32_processor.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_security_tokens.h"
#include "platform/win32/win32_shell.h"
#include "platform/win32/win32_system_information.h"
#include "platform/win32/win32_text_encoding.h"
#include "platform/win32/win32_text_order.h"
#include "platform/win32/win32_user_locale.h"
#include "ui/win32/bitmap_resources.h"
#include "ui/win32/message_loop.h"
#include "ui/win32/wic_picture_files.h"
#include "ui/win32/win32_dialogs.h"
#include "ui/win32/win32_file_dialogs.h"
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
    velmora::platform::Win32FileSystem files;
    velmora::ui::win32::WicPictureFiles pictureFiles;
    velmora::platform::Win32TextEncoding textEncoding;
    velmora::platform::Win32Shell shell;
    velmora::platform::Win32Processes processes;
    velmora::platform::Win32TextOrder textOrder;
    velmora::ui::win32::Win32FileDialogs fileDialogs;
    velmora::platform::Win32Registry registry;
    velmora::platform::Win32SystemInformation system;
    velmora::platform::Win32Display display;
    velmora::platform::Win32Processor processor;
    velmora::platform::Win32UserLocale locale;
    velmora::ui::win32::BitmapResources pictures;

    velmora::windowset::WindowSet windows(loop, dialogs,
                                          {tokens, folder, files, pictureFiles, textEncoding, shell,
                                           processes, textOrder, fileDialogs, registry, system, display,
                                           processor, locale, pictures});
    windows.setPeerFactory(&peers);
    windows.create();
    if (!windows.start())
        return 1;
    return loop.run();
}
