// Not a test by itself: the window set with native peers, real message boxes, the real file-open dialog
// and the real Windows services, starting at the mode choice instead of the terms window, for
// tests/e2e/install_dialog.sh to drive. When the installation dialog closes it prints what it holds and
// the program ends.
// usage: install_dialog_stage.exe <program folder, ending in "\">

#include "app/native_services.h"
#include "install/ok_help_bottom_dlg.h"
#include "install/ok_right_dlg.h"
#include "platform/fake/fake_application_folder.h"
#include "platform/win32/ole_scope.h"
#include "platform/win32/wide_string.h"
#include "platform/win32/win32_security_tokens.h"
#include "ui/win32/message_loop.h"
#include "ui/win32/win32_dialogs.h"
#include "ui/win32/win32_peer_factory.h"
#include "windowset/window_set.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv) {
    using namespace velmora;
    if (argc < 2) {
        std::fputs("usage: install_dialog_stage <program folder>\n", stderr);
        return 2;
    }
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    const platform::OleScope ole;

    ui::win32::Win32EventLoop loop;
    ui::win32::Win32Dialogs dialogs;
    ui::win32::Win32PeerFactory peers;
    platform::Win32SecurityTokens tokens;
    platform::FakeApplicationFolder folder(platform::toUtf8(argv[1]));
    app::NativeServices native;
    windowset::WindowSet windows(loop, dialogs, native.services(tokens, folder));
    windows.setPeerFactory(&peers);
    windows.create();

    install::TOKRightDlg& installation = windows.OKRightDlg();
    const auto closeHandler = installation.onClose;
    installation.onClose = [&] {
        closeHandler();
        std::printf("Edit1=%s\ngameFolder=%s\nButton7=%s\nmaps=%d\n", installation.Edit1.text().c_str(),
                    installation.gameFolder().c_str(), installation.Button7.caption().c_str(),
                    installation.ListBox1.count());
        std::fflush(stdout);
        windows.application().terminate();
    };
    windows.OKHelpBottomDlg().show();
    return loop.run();
}
