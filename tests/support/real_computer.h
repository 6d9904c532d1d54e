#pragma once
// The computer the program runs on (Wine here), through the real Windows services, and the program's own
// pictures: the compatibility window against the real system.

#include "platform/fake/fake_application_folder.h"
#include "platform/fake/fake_browser_emulation.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_media_player.h"
#include "platform/fake/fake_processes.h"
#include "platform/fake/fake_security_tokens.h"
#include "platform/fake/fake_shell.h"
#include "platform/fake/fake_text_encoding.h"
#include "platform/fake/fake_text_order.h"
#include "platform/fake/fake_web_launcher.h"
#include "platform/win32/win32_display.h"
#include "platform/win32/win32_processor.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_system_information.h"
#include "platform/win32/win32_user_locale.h"
#include "tests/support/window_set_fixture.h"
#include "ui/fake/fake_picture_files.h"
#include "ui/win32/bitmap_resources.h"
#include "ui/win32/win32_file_dialogs.h"
#include "windowset/services.h"

namespace velmora::testing {

struct RealComputer {
    RealComputer() { mediaPlayer.add("intro.wmv", introLengthMs); }

    windowset::Services services() {
        return {tokens,    folder,    files,       pictureFiles, textEncoding, shell,
                processes, textOrder, fileDialogs, registry,     system,       display,
                processor, locale,    pictures,    webLauncher,  mediaPlayer,  browserEmulation};
    }

    platform::FakeSecurityTokens tokens{administratorToken()};
    platform::FakeApplicationFolder folder;
    platform::FakeFileSystem files;
    ui::FakePictureFiles pictureFiles;
    platform::FakeTextEncoding textEncoding;
    platform::FakeShell shell;
    platform::FakeProcesses processes{{true, {}}};
    platform::FakeTextOrder textOrder;
    ui::win32::Win32FileDialogs fileDialogs;
    platform::Win32Registry registry;
    platform::Win32SystemInformation system;
    platform::Win32Display display;
    platform::Win32Processor processor;
    platform::Win32UserLocale locale;
    ui::win32::BitmapResources pictures;
    platform::FakeWebLauncher webLauncher;
    platform::FakeMediaPlayer mediaPlayer;
    platform::FakeBrowserEmulation browserEmulation;
};

} // namespace velmora::testing
