// What the native side does when the system refuses a call: it logs the call with its answer and goes on
// in the safest state (a list says it could not be filled, a window without opacity stays opaque, a
// paint without an off-screen buffer draws straight onto the window).

#include "platform/win32/wide_string.h"
#include "tests/support/native_window_fixture.h"
#include "tests/support/raw_child_peer.h"
#include "ui/fake/recording_log.h"
#include "ui/list_box.h"
#include "ui/list_view.h"
#include "ui/panel.h"
#include "ui/timer.h"
#include "ui/tree_view.h"
#include "ui/win32/buffered_paint.h"
#include "ui/win32/control_messages.h"
#include "ui/win32/device_contexts.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::ui {
namespace {

using testing::handleOf;

struct FailureWindow : Window {
    explicit FailureWindow(Application& app)
        : Window(app, "Failures") {
        setBorderStyle(BorderStyle::Single);
        setPlacement(Placement::Designed);
        setBounds({30, 30, 0, 0});
        setClientSize({500, 300});
        List.setBounds({8, 8, 150, 120});
        Table.setBounds({170, 8, 150, 120});
        Table.setColumns({{"Art", 140}});
        Tree.setBounds({330, 8, 150, 120});
        Columns.setBounds({220, 140, 150, 100});
        Columns.setColumns({{"Art", 140}});
        Box.setBounds({8, 140, 200, 100});
    }
    ListBox List{*this, "List"};
    ListView Table{*this, "Table"};
    TreeView Tree{*this, "Tree"};
    ListView Columns{*this, "Columns"};
    Panel Box{*this, "Box"};
};

struct SystemFailures : testing::NativeWindowFixture<FailureWindow> {
    SystemFailures() { app.setLog(log); }
    // The log lines that name the call.
    std::vector<std::string> linesAbout(const std::string& call) const {
        std::vector<std::string> found;
        std::copy_if(logLines.begin(), logLines.end(), std::back_inserter(found),
                     [&](const std::string& line) { return line.find(call) != std::string::npos; });
        return found;
    }
    std::vector<std::string> logLines;
    RecordingLog log{logLines};
};

// The next `count` messages of one kind get `answer`, the refusal, instead of reaching the control.
struct Refusal {
    UINT message;
    LRESULT answer;
    int count;
};

LRESULT CALLBACK refusing(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    auto* refusal = reinterpret_cast<Refusal*>(data);
    if (msg == refusal->message && refusal->count > 0) {
        --refusal->count;
        return refusal->answer;
    }
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

std::vector<std::string> listLines(HWND list) {
    std::vector<std::string> lines;
    for (LRESULT i = 0; i < SendMessageW(list, LB_GETCOUNT, 0, 0); ++i) {
        std::wstring text(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, i, 0)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()))));
        lines.push_back(platform::toUtf8(text));
    }
    return lines;
}

std::vector<std::string> tableLines(HWND table) {
    std::vector<std::string> lines;
    for (LRESULT i = 0; i < SendMessageW(table, LVM_GETITEMCOUNT, 0, 0); ++i) {
        wchar_t text[256] = {};
        LVITEMW item{};
        item.pszText = text;
        item.cchTextMax = static_cast<int>(std::size(text));
        SendMessageW(table, LVM_GETITEMTEXTW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        lines.push_back(platform::toUtf8(text));
    }
    return lines;
}

std::vector<std::string> treeLines(HWND tree) {
    std::vector<std::string> lines;
    for (HTREEITEM item = TreeView_GetRoot(tree); item; item = TreeView_GetNextSibling(tree, item)) {
        wchar_t text[256] = {};
        TVITEMW tv{};
        tv.mask = TVIF_TEXT;
        tv.hItem = item;
        tv.pszText = text;
        tv.cchTextMax = static_cast<int>(std::size(text));
        TreeView_GetItem(tree, &tv);
        lines.push_back(platform::toUtf8(text));
    }
    return lines;
}

TEST_F(SystemFailures, AListTheSystemWillNotFillSaysSoInsteadOfShowingAPart) {
    struct Case {
        const char* name;
        Control& control;
        Refusal refusal;
        std::function<void()> fill;
        std::function<std::vector<std::string>(HWND)> shown;
    };
    const Case cases[] = {
        {"list box",
         window.List,
         {LB_ADDSTRING, LB_ERRSPACE, 1},
         [&] { window.List.addItem("eins"); },
         listLines},
        {"table", window.Table, {LVM_INSERTITEMW, -1, 1}, [&] { window.Table.addRow({"eins"}); }, tableLines},
        {"tree", window.Tree, {TVM_INSERTITEMW, 0, 1}, [&] { window.Tree.addItem("eins", 0); }, treeLines},
        {"table without its column",
         window.Columns,
         {LVM_INSERTCOLUMNW, -1, 1},
         [&] { window.Columns.addRow({"eins"}); },
         tableLines},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logLines.clear();
        Refusal refusal = c.refusal;
        HWND hwnd = handleOf(c.control);
        ASSERT_TRUE(SetWindowSubclass(hwnd, refusing, 1, reinterpret_cast<DWORD_PTR>(&refusal)));
        c.fill();
        EXPECT_EQ(c.shown(hwnd), (std::vector<std::string>{win32::listNotFilled}));
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find(c.control.name()), std::string::npos) << logLines[0];
        EXPECT_NE(logLines[0].find("abgelehnt"), std::string::npos) << logLines[0];
        // Once the system takes the lines again, the next change shows them all.
        RemoveWindowSubclass(hwnd, refusing, 1);
        c.fill();
        EXPECT_EQ(c.shown(hwnd), (std::vector<std::string>{"eins", "eins"}));
    }
}

// A layered window whose opacity the system refused would not be drawn at all.
LRESULT CALLBACK refusingLayers(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (msg == WM_STYLECHANGING && wParam == static_cast<WPARAM>(GWL_EXSTYLE))
        reinterpret_cast<STYLESTRUCT*>(lParam)->styleNew &= ~static_cast<DWORD>(WS_EX_LAYERED);
    return DefSubclassProc(hwnd, msg, wParam, lParam);
}

TEST_F(SystemFailures, AFadeTheSystemRefusesEndsAtFullOpacityAndIsLoggedOnce) {
    HWND hwnd = handleOf(window);
    ASSERT_TRUE(SetWindowSubclass(hwnd, refusingLayers, 1, 0));
    window.setAlphaBlend(true);
    for (int value = 10; value <= 100; value += 10)
        window.setAlphaBlendValue(value); // a fade's steps
    EXPECT_FALSE(GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED) << "drawn, fully opaque";
    EXPECT_EQ(linesAbout("SetLayeredWindowAttributes").size(), 1u);
    RemoveWindowSubclass(hwnd, refusingLayers, 1);
}

TEST_F(SystemFailures, APaintWithoutMemoryForItsBufferDrawsStraightOntoTheWindow) {
    win32::WindowDc screen(handleOf(window));
    ASSERT_TRUE(screen);
    // Far more pixels than any system gives one bitmap.
    const RECT huge{0, 0, 200000, 200000};
    {
        win32::BufferedPaint buffer(screen.get(), huge, window);
        EXPECT_FALSE(buffer.buffered());
        EXPECT_EQ(buffer.dc(), screen.get());
    }
    EXPECT_EQ(linesAbout("CreateCompatibleBitmap").size(), 1u);
    EXPECT_TRUE(linesAbout("BitBlt").empty()) << "nothing to copy from a buffer that is not there";
}

// A failure inside a window procedure comes again while its box is open (a lasting one, as in painting):
// one box, shown through the application with its ticks held.
TEST_F(SystemFailures, AFailureInAWindowProcedureIsShownOnceWithTicksHeld) {
    testing::RawChildPeer child(window.Box, L"BUTTON", BS_PUSHBUTTON);
    ASSERT_TRUE(child.handle());
    child.onReflect = [](UINT msg) {
        if (msg == WM_COMMAND)
            throw std::runtime_error("Die Schaltfläche ließ sich nicht bedienen.");
    };
    const auto command = [&] {
        SendMessageW(handleOf(window.Box), WM_COMMAND, MAKEWPARAM(child.id(), BN_CLICKED),
                     reinterpret_cast<LPARAM>(child.handle()));
    };
    Timer ticker{window, "Ticker", 10, true};
    int ticks = 0;
    ticker.onTimer = [&] { ++ticks; };
    int ticksWhileOpen = -1;
    dialogs.whileOpen = [&](const ScriptedDialogs::Shown&) {
        // The box's own loop goes on for a while, timer messages included.
        for (const ULONGLONG until = GetTickCount64() + 100; GetTickCount64() < until; Sleep(5)) {
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&msg);
        }
        ticksWhileOpen = ticks;
        command(); // the same failure while its box is open
    };
    command();
    command();
    EXPECT_EQ(ticksWhileOpen, 0) << "no tick inside the failed procedure";
    EXPECT_EQ(ticks, 1) << "the missed intervals give one tick once the box is closed";
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"Die Schaltfläche ließ sich nicht bedienen."}));
    EXPECT_EQ(linesAbout("Die Schaltfläche ließ sich nicht bedienen."),
              (std::vector<std::string>{"Fehler: Die Schaltfläche ließ sich nicht bedienen.",
                                        "Meldung „Velmora“: Die Schaltfläche ließ sich nicht bedienen."}))
        << "the failure and its one box";
}

} // namespace
} // namespace velmora::ui
