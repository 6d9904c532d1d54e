// A control that hosts windows of its own making takes the keys of those windows and of no others.

#include "platform/win32/unique_handle.h"
#include "ui/win32/key_target.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace velmora::ui::win32 {
namespace {

using RawWindow = platform::UniqueHandle<HWND, DestroyWindow>;

RawWindow makeWindow(HWND parent) {
    const DWORD style = parent ? WS_CHILD | WS_VISIBLE : WS_OVERLAPPEDWINDOW;
    return RawWindow(CreateWindowExW(0, L"STATIC", L"", style, 0, 0, 200, 150, parent, nullptr,
                                     GetModuleHandleW(nullptr), nullptr));
}

// A top-level window holding a host control with two levels of windows inside it, as a browser's
// document lies inside its embedding window, and a sibling of the host.
struct HostedWindows : ::testing::Test {
    RawWindow top = makeWindow(nullptr);
    RawWindow host = makeWindow(top.get());
    RawWindow embedding = makeWindow(host.get());
    RawWindow document = makeWindow(embedding.get());
    RawWindow sibling = makeWindow(top.get());
    RawWindow otherTop = makeWindow(nullptr);
};

TEST_F(HostedWindows, OnlyKeysOfTheHostAndTheWindowsInsideItAreTheHosts) {
    ASSERT_TRUE(top && host && embedding && document && sibling && otherTop);
    const struct {
        const char* name;
        HWND hwnd;
        UINT message;
        bool isHosts;
    } cases[] = {
        {"a key pressed on the host window itself", host.get(), WM_KEYDOWN, true},
        {"a key pressed in the document deep inside", document.get(), WM_KEYDOWN, true},
        {"a key let go in the document", document.get(), WM_KEYUP, true},
        {"a character typed in the document", document.get(), WM_CHAR, true},
        {"a key pressed with Alt in the document", document.get(), WM_SYSKEYDOWN, true},
        {"a key for a sibling of the host", sibling.get(), WM_KEYDOWN, false},
        {"a key for the window that holds the host", top.get(), WM_KEYDOWN, false},
        {"a key for another top-level window", otherTop.get(), WM_KEYDOWN, false},
        {"a key for no window at all", nullptr, WM_KEYDOWN, false},
        {"a mouse click in the document", document.get(), WM_LBUTTONDOWN, false},
        {"the message just before the keys", document.get(), WM_KEYFIRST - 1, false},
        {"the message just after the keys", document.get(), WM_KEYLAST + 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MSG msg{};
        msg.hwnd = c.hwnd;
        msg.message = c.message;
        msg.wParam = 'C';
        EXPECT_EQ(isKeyWithin(host.get(), msg), c.isHosts);
    }
}

TEST_F(HostedWindows, AControlWithoutAWindowTakesNoKeys) {
    ASSERT_TRUE(document);
    MSG msg{};
    msg.hwnd = document.get();
    msg.message = WM_KEYDOWN;
    EXPECT_FALSE(isKeyWithin(nullptr, msg));
}

} // namespace
} // namespace velmora::ui::win32
