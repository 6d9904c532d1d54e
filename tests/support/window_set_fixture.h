#pragma once
// The whole window set on the virtual clock, with scripted message boxes and fake platform services.

#include "assets/resource_ids.h"
#include "platform/fake/fake_application_folder.h"
#include "platform/fake/fake_display.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_processes.h"
#include "platform/fake/fake_processor.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_security_tokens.h"
#include "platform/fake/fake_shell.h"
#include "platform/fake/fake_system_information.h"
#include "platform/fake/fake_text_encoding.h"
#include "platform/fake/fake_text_order.h"
#include "platform/fake/fake_user_locale.h"
#include "ui/fake/fake_picture_files.h"
#include "ui/fake/fake_picture_resources.h"
#include "ui/fake/scripted_dialogs.h"
#include "ui/fake/scripted_file_dialogs.h"
#include "ui/fake/virtual_clock.h"
#include "windowset/window_set.h"

#include <memory>

namespace velmora::testing {

// A token of an elevated administrator: the Administrators group enabled.
inline platform::FakeTokenSetup administratorToken() {
    platform::FakeTokenSetup setup;
    setup.groups = {{{{0, 0, 0, 0, 0, 1}, {0}}, 7}, {{{0, 0, 0, 0, 0, 5}, {32, 544}}, 0xF}};
    return setup;
}

// The computer the windows look at (what the compatibility check reads, the programs the installer starts
// and looks for, the code page and the list order) and the program's built-in pictures; the files, the
// picture files and the file dialog come from the test.
struct FakeComputer {
    FakeComputer() { pictures.add(assets::computerPictureId, ui::Picture(49, 45, 0x00C0C0C0)); }

    windowset::Services services(platform::SecurityTokens& tokens, platform::ApplicationFolder& folder,
                                 platform::FileSystem& files, ui::PictureFiles& pictureFiles,
                                 ui::FileDialogs& fileDialogs) {
        return {tokens,      folder,   files,  pictureFiles, textEncoding, shell,  processes, textOrder,
                fileDialogs, registry, system, display,      processor,    locale, pictures};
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
};

struct WindowSetFixture {
    explicit WindowSetFixture(platform::FakeTokenSetup token = administratorToken())
        : tokens(std::move(token)) {}

    // Creates the windows and starts the loop, as the program's entry point does.
    void startUp() {
        windows.create();
        windows.start();
    }

    ui::VirtualClock clock;
    ui::ScriptedDialogs dialogs;
    platform::FakeSecurityTokens tokens;
    platform::FakeApplicationFolder folder;
    FakeComputer computer;
    platform::FakeFileSystem fileSystem;
    // The slideshow's tests call it by this name.
    platform::FakeFileSystem& files = fileSystem;
    ui::FakePictureFiles pictures;
    ui::ScriptedFileDialogs fileDialogs{clock};
    platform::FakeTextEncoding& textEncoding = computer.textEncoding;
    platform::FakeShell& shell = computer.shell;
    platform::FakeProcesses& processes = computer.processes;
    platform::FakeTextOrder& textOrder = computer.textOrder;
    windowset::WindowSet windows{clock, dialogs,
                                 computer.services(tokens, folder, fileSystem, pictures, fileDialogs)};
};

} // namespace velmora::testing
