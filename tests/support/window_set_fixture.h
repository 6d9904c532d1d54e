#pragma once
// The whole window set on the virtual clock, with scripted message boxes and fake platform services.

#include "assets/resource_ids.h"
#include "platform/fake/fake_application_folder.h"
#include "platform/fake/fake_display.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_processor.h"
#include "platform/fake/fake_registry.h"
#include "platform/fake/fake_security_tokens.h"
#include "platform/fake/fake_system_information.h"
#include "platform/fake/fake_user_locale.h"
#include "ui/fake/fake_picture_files.h"
#include "ui/fake/fake_picture_resources.h"
#include "ui/fake/scripted_dialogs.h"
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

// The computer the compatibility window looks at, and the program's built-in pictures.
struct FakeComputer {
    FakeComputer() { pictures.add(assets::computerPictureId, ui::Picture(49, 45, 0x00C0C0C0)); }

    windowset::Services services(platform::SecurityTokens& tokens, platform::ApplicationFolder& folder,
                                 platform::FileSystem& files, ui::PictureFiles& pictureFiles) {
        return {tokens, folder, files, pictureFiles, registry, system, display, processor, locale, pictures};
    }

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
    platform::FakeFileSystem files;
    ui::FakePictureFiles pictures;
    windowset::WindowSet windows{clock, dialogs, computer.services(tokens, folder, files, pictures)};
};

} // namespace velmora::testing
