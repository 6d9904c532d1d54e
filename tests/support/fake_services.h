#pragma once
// Every platform service as a fake, for a window set in a test.

#include "assets/resource_ids.h"
#include "platform/fake/fake_application_folder.h"
#include "platform/fake/fake_browser_emulation.h"
#include "platform/fake/fake_display.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_media_player.h"
#include "platform/fake/fake_processes.h"
#include "platform/fake/fake_processor.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_security_tokens.h"
#include "platform/fake/fake_shell.h"
#include "platform/fake/fake_system_information.h"
#include "platform/fake/fake_text_encoding.h"
#include "platform/fake/fake_text_order.h"
#include "platform/fake/fake_user_locale.h"
#include "platform/fake/fake_web_launcher.h"
#include "ui/fake/fake_file_workers.h"
#include "ui/fake/fake_picture_files.h"
#include "ui/fake/fake_picture_resources.h"
#include "ui/fake/fake_picture_workers.h"
#include "windowset/services.h"

namespace velmora::testing {

// A token of an elevated administrator: the Administrators group enabled.
inline platform::FakeTokenSetup administratorToken() {
    platform::FakeTokenSetup setup;
    setup.groups = {{{{0, 0, 0, 0, 0, 1}, {0}}, 7}, {{{0, 0, 0, 0, 0, 5}, {32, 544}}, 0xF}};
    return setup;
}

// The length the fake player gives the intro video.
inline constexpr int introLengthMs = 4000;

// The computer the windows look at (what the compatibility check reads, the screen the launcher fills, the
// programs the installer starts and looks for, the code page and the list order, the video player and the
// browser) and the program's built-in pictures. The rights, the folders, the files, the picture files and the
// file dialog come from the test.
struct FakeComputer {
    FakeComputer() {
        pictures.add(assets::computerPictureId, ui::Picture(49, 45, 0x00C0C0C0));
        mediaPlayer.add(platform::FakeApplicationFolder{}.path() + "intro.wmv", introLengthMs);
        display.size = {1024, 768};
    }

    windowset::Services services(platform::SecurityTokens& tokens, platform::ApplicationFolder& folder,
                                 platform::FileSystem& files, ui::PictureFiles& pictureFiles,
                                 ui::FileDialogs& fileDialogs) {
        pictureWorkers.decodeWith(pictureFiles);
        return {tokens,    folder,    files,       pictureFiles, pictureWorkers,   textEncoding, shell,
                processes, textOrder, fileDialogs, registry,     system,           display,      processor,
                locale,    pictures,  webLauncher, mediaPlayer,  browserEmulation, fileWorkers};
    }

    platform::FakeTextEncoding textEncoding;
    platform::FakeShell shell;
    platform::FakeProcesses processes{{true, {}}};
    platform::FakeTextOrder textOrder;
    platform::FakeRegistry registry;
    platform::FakeSystemInformation system;
    platform::FakeDisplay display;
    platform::FakeProcessor processor;
    platform::FakeUserLocale locale;
    ui::FakePictureResources pictures;
    // They decode with the picture files given to services().
    ui::FakePictureWorkers pictureWorkers;
    platform::FakeWebLauncher webLauncher;
    platform::FakeMediaPlayer mediaPlayer;
    platform::FakeBrowserEmulation browserEmulation;
    // They run each piece of work at once unless a test holds it.
    ui::FakeFileWorkers fileWorkers;
};

// All of them, under the names the window tests use.
struct FakeServices {
    explicit FakeServices(platform::FakeTokenSetup token = administratorToken())
        : tokens(std::move(token)) {}

    windowset::Services services(ui::FileDialogs& fileDialogs) {
        return computer.services(tokens, folder, fileSystem, pictureFiles, fileDialogs);
    }

    platform::FakeSecurityTokens tokens;
    platform::FakeApplicationFolder folder;
    platform::FakeFileSystem fileSystem;
    ui::FakePictureFiles pictureFiles;
    FakeComputer computer;
    platform::FakeFileSystem& files = fileSystem;
    ui::FakePictureFiles& pictures = pictureFiles;
    ui::FakePictureWorkers& pictureWorkers = computer.pictureWorkers;
    platform::FakeTextEncoding& textEncoding = computer.textEncoding;
    platform::FakeShell& shell = computer.shell;
    platform::FakeProcesses& processes = computer.processes;
    platform::FakeTextOrder& textOrder = computer.textOrder;
    platform::FakeDisplay& display = computer.display;
    platform::FakeWebLauncher& webLauncher = computer.webLauncher;
    platform::FakeMediaPlayer& mediaPlayer = computer.mediaPlayer;
    platform::FakeBrowserEmulation& browserEmulation = computer.browserEmulation;
    ui::FakeFileWorkers& fileWorkers = computer.fileWorkers;
};

} // namespace velmora::testing
