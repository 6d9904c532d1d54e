#pragma once
// The whole window set with its native peers under the real message loop and scripted message boxes, on
// the services of a computer: by default fake platform services.

#include "app/program_windows.h"
#include "platform/fake/fake_application_folder.h"
#include "platform/fake/fake_security_tokens.h"
#include "platform/win32/ole_scope.h"
#include "tests/support/native_loop.h"
#include "tests/support/window_set_fixture.h"
#include "ui/win32/win32_file_dialogs.h"
#include "windowset/window_set.h"

#include <gtest/gtest.h>

namespace velmora::testing {

// Fake services with the system's file dialogs, the application folder and the picture decoder of the
// given kinds.
template <class Folder = platform::FakeApplicationFolder, class Pictures = ui::FakePictureFiles>
struct FakeNativeComputer : FakeComputer {
    windowset::Services services() {
        return FakeComputer::services(tokens, folder, files, pictures, fileDialogs);
    }

    platform::FakeSecurityTokens tokens{administratorToken()};
    Folder folder;
    ui::win32::Win32FileDialogs fileDialogs;
    platform::FakeFileSystem files;
    Pictures pictures;
};

// Creates the windows and starts the loop, as the program's entry point does; by default each window at
// its screen's dpi.
template <class Computer> struct NativeWindowSetAt {
    explicit NativeWindowSetAt(ui::win32::DpiPolicy dpi = ui::win32::DpiPolicy::ofScreens())
        : peers(dpi) {
        windows.setPeerFactory(&peers);
        windows.create(app::programWindows());
        windows.start();
    }

    // Runs the real loop until the application ends or the time is up; returns whether it ended.
    bool runFor(UINT ms) { return testing::runFor(loop, ms); }

    // As in the program: the browser control and the system's clipboard need OLE before any window.
    const platform::OleScope ole;
    ui::win32::Win32EventLoop loop;
    ui::ScriptedDialogs dialogs;
    ui::win32::Win32PeerFactory peers;
    Computer computer;
    windowset::WindowSet windows{loop, dialogs, computer.services()};
};

template <class Computer> struct NativeWindowSetOn : NativeWindowSetAt<Computer>, ::testing::Test {};

using NativeWindowSetFixture = NativeWindowSetOn<FakeNativeComputer<>>;

} // namespace velmora::testing
