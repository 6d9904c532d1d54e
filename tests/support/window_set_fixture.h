#pragma once
// The whole window set on the virtual clock, with scripted message boxes and fake platform services.

#include "platform/fake/fake_application_folder.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_processes.h"
#include "platform/fake/fake_security_tokens.h"
#include "platform/fake/fake_shell.h"
#include "platform/fake/fake_text_encoding.h"
#include "platform/fake/fake_text_order.h"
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
    platform::FakeFileSystem fileSystem;
    platform::FakeTextEncoding textEncoding;
    platform::FakeShell shell;
    platform::FakeProcesses processes{{true, {}}};
    platform::FakeTextOrder textOrder;
    ui::ScriptedFileDialogs fileDialogs{clock};
    windowset::WindowSet windows{
        clock, dialogs, {tokens, folder, fileSystem, textEncoding, shell, processes, textOrder, fileDialogs}};
};

} // namespace velmora::testing
