#pragma once
// The whole window set with its native peers under the real message loop, scripted message boxes and
// fake platform services.

#include "platform/fake/fake_application_folder.h"
#include "platform/fake/fake_security_tokens.h"
#include "platform/win32/ole_scope.h"
#include "tests/support/native_loop.h"
#include "tests/support/window_set_fixture.h"
#include "ui/win32/win32_file_dialogs.h"
#include "windowset/window_set.h"

#include <gtest/gtest.h>

namespace velmora::testing {

struct NativeWindowSetFixture : ::testing::Test {
    NativeWindowSetFixture() {
        windows.setPeerFactory(&peers);
        windows.create();
        windows.start();
    }

    // Runs the real loop until the application ends or the time is up; returns whether it ended.
    bool runFor(UINT ms) { return testing::runFor(loop, ms); }

    // As in the program: the browser control and the system's clipboard need OLE before any window.
    const platform::OleScope ole;
    ui::win32::Win32EventLoop loop;
    ui::ScriptedDialogs dialogs;
    ui::win32::Win32PeerFactory peers;
    platform::FakeSecurityTokens tokens{administratorToken()};
    platform::FakeApplicationFolder folder;
    ui::win32::Win32FileDialogs fileDialogs;
    FakeComputer computer;
    platform::FakeFileSystem files;
    ui::FakePictureFiles pictures;
    windowset::WindowSet windows{loop, dialogs,
                                 computer.services(tokens, folder, files, pictures, fileDialogs)};
};

} // namespace velmora::testing
