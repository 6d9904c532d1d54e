#pragma once
// Helpers for tests that run model windows with native peers on the real message loop.

#include "ui/application.h"
#include "ui/fake/scripted_dialogs.h"
#include "ui/win32/message_loop.h"
#include "ui/win32/native_peer.h"
#include "ui/win32/win32_peer_factory.h"
#include "ui/window.h"

#include <windows.h>

namespace velmora::testing {

inline HWND handleOf(const ui::Control& control) {
    auto* peer = ui::win32::nativePeer(control);
    return peer ? peer->handle() : nullptr;
}

// Handles messages until the time is up or the application ends; returns whether it ended.
inline bool runFor(ui::win32::Win32EventLoop& loop, UINT ms) {
    const UINT_PTR watchdog =
        SetTimer(nullptr, 0, ms, [](HWND, UINT, UINT_PTR, DWORD) { PostQuitMessage(2); });
    const int code = loop.run();
    KillTimer(nullptr, watchdog);
    return code == 0;
}

// A bare application with native peers and scripted message boxes.
struct NativeFixture {
    NativeFixture() { app.setPeerFactory(&peers); }
    bool runFor(UINT ms) { return testing::runFor(loop, ms); }

    ui::win32::Win32EventLoop loop;
    ui::ScriptedDialogs dialogs;
    ui::win32::Win32PeerFactory peers;
    ui::Application app{loop, dialogs};
};

} // namespace velmora::testing
