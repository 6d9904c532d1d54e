// The holders hand their children's notifications back to the peer of the child that sent them, and only
// to it; the loop lets a control see its keys before the model's keyboard rules.

#include "tests/support/native_window_fixture.h"
#include "tests/support/raw_child_peer.h"
#include "ui/button.h"
#include "ui/panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace velmora::ui {
namespace {

using testing::handleOf;
using testing::RawChildPeer;
using RawWindow = platform::UniqueHandle<HWND, DestroyWindow>;

struct HostWindow : Window {
    explicit HostWindow(Application& app)
        : Window(app, "Host") {
        setClientSize({320, 260});
        Box.setBounds({10, 10, 300, 200});
        Go.setBounds({10, 220, 80, 25});
        Go.setDefault(true);
        Go.onClick = [this] { ++presses; };
    }
    Panel Box{*this, "Box"};
    Button Go{*this, "Go"};
    int presses = 0;
};

struct Reflection : testing::NativeWindowFixture<HostWindow> {
    static bool has(const std::vector<UINT>& messages, UINT msg) {
        return std::find(messages.begin(), messages.end(), msg) != messages.end();
    }
    static RawWindow rawChild(HWND parent, UINT id) {
        return RawWindow(CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, parent,
                                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                                         GetModuleHandleW(nullptr), nullptr));
    }
};

TEST_F(Reflection, MeasureItemReachesAnOwnerDrawnListBoxInsideAPanel) {
    RawChildPeer list(window.Box, L"LISTBOX", LBS_OWNERDRAWFIXED | LBS_HASSTRINGS);
    ASSERT_TRUE(list.handle());
    EXPECT_TRUE(has(list.reflected, WM_MEASUREITEM));
    EXPECT_EQ(SendMessageW(list.handle(), LB_GETITEMHEIGHT, 0, 0), RawChildPeer::itemHeight);

    SendMessageW(list.handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"eins"));
    RedrawWindow(list.handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(has(list.reflected, WM_DRAWITEM));
}

// A notification sent to `holder`, naming `sender` with the control id `id`.
void notify(HWND holder, UINT msg, HWND sender, UINT id) {
    NMHDR header{sender, id, 0};
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_STATIC;
    item.CtlID = id;
    item.hwndItem = sender;
    const auto fromWindow = reinterpret_cast<LPARAM>(sender);
    switch (msg) {
    case WM_NOTIFY:
        SendMessageW(holder, msg, id, reinterpret_cast<LPARAM>(&header));
        break;
    case WM_DRAWITEM:
        SendMessageW(holder, msg, id, reinterpret_cast<LPARAM>(&item));
        break;
    case WM_COMMAND:
        SendMessageW(holder, msg, MAKEWPARAM(id, STN_CLICKED), fromWindow);
        break;
    default: // colours and scrolling name the sender alone
        SendMessageW(holder, msg, 0, fromWindow);
        break;
    }
}

TEST_F(Reflection, ANotificationReachesOnlyThePeerOfTheChildThatSentIt) {
    RawChildPeer target(window.Box, L"STATIC", SS_NOTIFY);
    HWND box = handleOf(window.Box);
    HWND top = handleOf(window);
    // Windows that are not the registered child but carry its control id.
    RawWindow sibling = rawChild(box, target.id());
    RawWindow elsewhere = rawChild(top, target.id());
    ASSERT_TRUE(target.handle() && sibling && elsewhere);

    struct Sender {
        const char* name;
        HWND holder;
        HWND sender;
        bool reaches;
    };
    const Sender senders[] = {
        {"the registered child, to its holder", box, target.handle(), true},
        {"a sibling with the same id", box, sibling.get(), false},
        {"a window in another holder with the same id", box, elsewhere.get(), false},
        {"the registered child, to a holder it is not in", top, target.handle(), false},
        {"no window at all", box, nullptr, false},
    };
    for (UINT msg : {UINT(WM_COMMAND), UINT(WM_NOTIFY), UINT(WM_DRAWITEM), UINT(WM_CTLCOLORSTATIC),
                     UINT(WM_VSCROLL), UINT(WM_HSCROLL)}) {
        for (const Sender& s : senders) {
            SCOPED_TRACE(::testing::Message() << "message " << std::hex << msg << ", " << s.name);
            target.reflected.clear();
            notify(s.holder, msg, s.sender, target.id());
            EXPECT_EQ(has(target.reflected, msg), s.reaches);
        }
    }
}

TEST_F(Reflection, AKeyKeptByAControlNeverReachesTheModelsKeyboardRules) {
    struct Case {
        const char* name;
        bool keeps;
        bool toWindowInside;
    };
    const Case cases[] = {
        {"kept by the control", true, false},
        {"kept by the control, for a window inside it", true, true},
        {"let go by the control", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawChildPeer control(window.Box, L"STATIC", 0);
        control.keepsKeys = c.keeps;
        RawWindow inside(CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20,
                                         control.handle(), nullptr, GetModuleHandleW(nullptr), nullptr));
        ASSERT_TRUE(inside);
        window.presses = 0;
        PostMessageW(c.toWindowInside ? inside.get() : control.handle(), WM_KEYDOWN, VK_RETURN, 0);
        runFor(100);
        EXPECT_EQ(control.keys, std::vector<WPARAM>{VK_RETURN}) << "the control sees the key first";
        // Enter presses the default button unless the control kept the key.
        EXPECT_EQ(window.presses, c.keeps ? 0 : 1);
    }
}

} // namespace
} // namespace velmora::ui
