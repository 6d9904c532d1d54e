// Not a test by itself: the window set with native peers, real message boxes, the real file-open dialog
// and the real Windows services, starting at the mode choice instead of the terms window (or, with
// "help", at the help dialog), for the installation and game-watch scripts of tests/e2e to drive. It
// prints the text of every message box as the box opens, since the window title is all a script can read
// of it, and each line of the log; when the mini browser closes it prints the note it showed; when the
// installation dialog or the help dialog closes it prints what it holds and the program ends.
// usage: install_dialog_stage.exe <program folder, ending in "\"> [help]

#include "app/native_services.h"
#include "app/program_windows.h"
#include "guides/hilfedialog.h"
#include "install/ok_help_bottom_dlg.h"
#include "install/ok_right_dlg.h"
#include "launcher/form6.h"
#include "platform/fake/fake_application_folder.h"
#include "platform/win32/ole_scope.h"
#include "platform/win32/wide_string.h"
#include "platform/win32/win32_security_tokens.h"
#include "ui/diagnostic_log.h"
#include "ui/win32/message_loop.h"
#include "ui/win32/win32_dialogs.h"
#include "ui/win32/win32_peer_factory.h"
#include "windowset/window_set.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace {

// One line a box, its line breaks shown as " / ", printed before the box opens so that a script waiting
// for the box finds the text already there.
class PrintingDialogs final : public velmora::ui::Dialogs {
public:
    void message(const std::string& text) override {
        print("message", text);
        boxes_.message(text);
    }
    velmora::ui::Answer confirm(const std::string& text, velmora::ui::ConfirmButtons buttons,
                                velmora::ui::Answer defaultAnswer) override {
        print("confirm", text);
        return boxes_.confirm(text, buttons, defaultAnswer);
    }

private:
    static void print(const char* kind, const std::string& text) {
        std::string line;
        for (const char c : text) {
            if (c == '\n')
                line += " / ";
            else if (c != '\r')
                line += c;
        }
        std::printf("%s=%s\n", kind, line.c_str());
        std::fflush(stdout);
    }

    velmora::ui::win32::Win32Dialogs boxes_;
};

// The diagnostic log's lines among the boxes' lines, as "log=" lines, for the scripts to check what the
// program logged.
class PrintingLog final : public velmora::ui::DiagnosticLog {
public:
    void write(std::string_view line) noexcept override {
        std::printf("log=%.*s\n", static_cast<int>(line.size()), line.data());
        std::fflush(stdout);
    }
};

// Runs `report` after the window's own close handler, if it has one.
void afterClose(velmora::ui::Window& window, std::function<void()> report) {
    window.onClose = [handler = window.onClose, report = std::move(report)] {
        if (handler)
            handler();
        report();
    };
}

} // namespace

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
    PrintingDialogs dialogs;
    ui::win32::Win32PeerFactory peers;
    platform::Win32SecurityTokens tokens;
    platform::FakeApplicationFolder folder(platform::toUtf8(argv[1]));
    app::NativeServices native;
    windowset::WindowSet windows(loop, dialogs, native.services(tokens, folder),
                                 std::make_unique<PrintingLog>());
    windows.setPeerFactory(&peers);
    windows.create(app::programWindows());

    install::TOKRightDlg& installation = windows.reach<install::TOKRightDlg>();
    afterClose(installation, [&] {
        std::printf("Edit1=%s\ngameFolder=%s\nButton7=%s\nmaps=%d\nLabel5=%s\n",
                    installation.Edit1.text().c_str(), installation.gameFolder().c_str(),
                    installation.Button7.caption().c_str(), installation.ListBox1.count(),
                    installation.Label5.caption().c_str());
        std::fflush(stdout);
        windows.application().terminate();
    });
    launcher::TForm6& browser = windows.reach<launcher::TForm6>();
    afterClose(browser, [&] {
        std::printf("Form6.NoteLabel=%s\nForm6.AddressLabel=%s\n",
                    browser.NoteLabel.visible() ? browser.NoteLabel.caption().c_str() : "",
                    browser.AddressLabel.visible() ? browser.AddressLabel.caption().c_str() : "");
        std::fflush(stdout);
    });
    guides::THilfedialog& help = windows.reach<guides::THilfedialog>();
    afterClose(help, [&] {
        std::printf("Hilfedialog=%dx%d\nLabel2=%s\n", help.width(), help.height(),
                    help.Label2.visible() ? help.Label2.caption().c_str() : "");
        for (int line = 0; line < help.ListBox1.count(); ++line)
            std::printf("ListBox1.%d=%s\n", line + 1,
                        help.ListBox1.items()[static_cast<std::size_t>(line)].c_str());
        std::fflush(stdout);
        windows.application().terminate();
    });
    if (argc > 2 && std::wstring_view(argv[2]) == L"help")
        help.show();
    else
        windows.reach<install::TOKHelpBottomDlg>().show();
    return loop.run();
}
