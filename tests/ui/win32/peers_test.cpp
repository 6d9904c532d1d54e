// The native peers follow the model, and what the player does natively reaches the model.

#include "tests/support/native_window_fixture.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/label.h"
#include "ui/memo.h"
#include "ui/win32/window_text.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::ui {
namespace {

using testing::handleOf;

struct SampleWindow : Window {
    explicit SampleWindow(Application& app)
        : Window(app, "Sample") {
        setCaption("Probe");
        setBorderStyle(BorderStyle::Single);
        setPlacement(Placement::Designed);
        setBounds({40, 30, 0, 0});
        setClientSize({300, 200});
        Title.setBounds({10, 10, 120, 20});
        Title.setCaption("Titel");
        Title.setCursor(Cursor::Hand);
        Box.setBounds({10, 40, 150, 20});
        Box.setCaption("Kasten");
        Text.setBounds({10, 70, 200, 80});
        Go.setBounds({220, 160, 70, 25});
        Go.setCaption("Los");
        Go.onClick = [this] { ++clicks; };
    }
    Label Title{*this, "Title"};
    CheckBox Box{*this, "Box"};
    Memo Text{*this, "Text"};
    Button Go{*this, "Go"};
    int clicks = 0;
};

struct Peers : testing::NativeWindowFixture<SampleWindow> {
    // The cursor after the system asks a child control for it; the control passes the question to its
    // parent first, as every control does.
    static HCURSOR cursorOver(HWND child) {
        SetCursor(LoadCursorW(nullptr, IDC_ARROW));
        SendMessageW(child, WM_SETCURSOR, reinterpret_cast<WPARAM>(child),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return GetCursor();
    }
};

TEST_F(Peers, TheFrameFollowsTheModel) {
    HWND hwnd = handleOf(window);
    RECT client{};
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right, 300);
    EXPECT_EQ(client.bottom, 200);
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);

    window.setClientSize({320, 240});
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right, 320);
    EXPECT_EQ(client.bottom, 240);

    // The model's bounds are the outer frame, as the native side placed it.
    RECT frame{};
    GetWindowRect(hwnd, &frame);
    EXPECT_EQ((Rect{frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top}),
              window.bounds());
    EXPECT_EQ(frame.left, 40);
    EXPECT_EQ(frame.top, 30);

    // Without a frame the same outer size is all client area.
    window.setBorderStyle(BorderStyle::None);
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right, window.width());
    EXPECT_EQ(client.bottom, window.height());

    window.setWidth(500);
    GetWindowRect(hwnd, &frame);
    EXPECT_EQ(frame.right - frame.left, 500);
    EXPECT_EQ(frame.bottom - frame.top, window.height()) << "a new width keeps the height";
    EXPECT_EQ(frame.left, 40);

    window.setCaption("Neu");
    EXPECT_EQ(win32::windowText(hwnd), "Neu");

    window.hide();
    EXPECT_FALSE(IsWindowVisible(hwnd));
}

TEST_F(Peers, OpacityMakesTheWindowLayered) {
    HWND hwnd = handleOf(window);
    EXPECT_FALSE(GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED);
    window.setAlphaBlend(true);
    window.setAlphaBlendValue(99);
    EXPECT_TRUE(GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED);
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(hwnd, nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 99);
    EXPECT_TRUE(flags & LWA_ALPHA);
}

TEST_F(Peers, ChildControlsFollowTheModel) {
    HWND box = handleOf(window.Box);
    window.Box.setChecked(true);
    EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    window.Box.setEnabled(false);
    EXPECT_FALSE(IsWindowEnabled(box));
    window.Box.setVisible(false);
    EXPECT_FALSE(IsWindowVisible(box));
    window.Box.setBounds({5, 6, 70, 22});
    RECT r{};
    GetWindowRect(box, &r);
    MapWindowPoints(HWND_DESKTOP, handleOf(window), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, 5);
    EXPECT_EQ(r.top, 6);
    EXPECT_EQ(r.right, 75);
    EXPECT_EQ(r.bottom, 28);

    window.Text.setLines({"eins", "zwei"});
    EXPECT_EQ(win32::windowText(handleOf(window.Text)), "eins\r\nzwei");

    Font big{.face = "Tahoma", .pixelHeight = 21, .bold = true};
    window.setFont(big);
    auto* font = reinterpret_cast<HFONT>(SendMessageW(handleOf(window.Go), WM_GETFONT, 0, 0));
    LOGFONTW described{};
    ASSERT_TRUE(GetObjectW(font, sizeof described, &described));
    EXPECT_EQ(described.lfHeight, -21) << "children without a font of their own take the window's";
    EXPECT_EQ(described.lfWeight, FW_BOLD);
}

// A window the player has not opened yet has no native side; what its code did to it meanwhile (its
// creation handler, its timers) is all there when it is first shown.
struct HiddenUntilShown : testing::NativeFixture, ::testing::Test {
    SampleWindow window{app};
};

TEST_F(HiddenUntilShown, ThePeersMadeAtTheFirstShowTakeWhatTheModelWasToldMeanwhile) {
    window.create();
    window.setCaption("Später");
    window.setBounds({60, 50, window.width(), window.height()});
    window.setFont({.face = "Tahoma", .pixelHeight = 21, .bold = true});
    window.Box.setChecked(true);
    window.Box.setEnabled(false);
    window.Text.setLines({"eins", "zwei"});
    window.Go.setCaption("Weiter");
    window.Go.setVisible(false);
    EXPECT_EQ(handleOf(window), nullptr);
    EXPECT_EQ(handleOf(window.Box), nullptr);

    window.show();
    HWND hwnd = handleOf(window);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_EQ(win32::windowText(hwnd), "Später");
    RECT frame{};
    GetWindowRect(hwnd, &frame);
    EXPECT_EQ(frame.left, 60);
    EXPECT_EQ(frame.top, 50);
    RECT client{};
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.right, 300);
    EXPECT_EQ(client.bottom, 200);
    HWND box = handleOf(window.Box);
    EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_FALSE(IsWindowEnabled(box));
    EXPECT_EQ(win32::windowText(handleOf(window.Text)), "eins\r\nzwei");
    EXPECT_EQ(win32::windowText(handleOf(window.Go)), "Weiter");
    EXPECT_FALSE(IsWindowVisible(handleOf(window.Go)));
    auto* font = reinterpret_cast<HFONT>(SendMessageW(handleOf(window.Text), WM_GETFONT, 0, 0));
    LOGFONTW described{};
    ASSERT_TRUE(GetObjectW(font, sizeof described, &described));
    EXPECT_EQ(described.lfHeight, -21);
}

TEST_F(Peers, NativeInputReachesTheModel) {
    SendMessageW(handleOf(window.Box), BM_CLICK, 0, 0);
    EXPECT_TRUE(window.Box.checked());
    EXPECT_EQ(SendMessageW(handleOf(window.Box), BM_GETCHECK, 0, 0), BST_CHECKED);

    SendMessageW(handleOf(window.Go), BM_CLICK, 0, 0);
    EXPECT_EQ(window.clicks, 1);

    // Typing in the text box: the model follows without writing the text back.
    SendMessageW(handleOf(window.Text), EM_SETSEL, 0, -1);
    SendMessageW(handleOf(window.Text), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"a\r\nb"));
    EXPECT_EQ(window.Text.lines(), (std::vector<std::string>{"a", "b"}));

    window.Go.setEnabled(false);
    SendMessageW(handleOf(window.Go), BM_CLICK, 0, 0);
    EXPECT_EQ(window.clicks, 1) << "a disabled button is not pressed";
}

TEST_F(Peers, TheCloseBoxClosesThroughTheModel) {
    bool closed = false;
    window.onClose = [&] { closed = true; };
    SendMessageW(handleOf(window), WM_CLOSE, 0, 0);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(window.visible());
    EXPECT_FALSE(IsWindowVisible(handleOf(window)));
}

TEST_F(Peers, TheHandCursorShowsWhereTheModelAsksForIt) {
    HWND hwnd = handleOf(window);
    const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
    window.Box.setCursor(Cursor::Hand);
    EXPECT_EQ(cursorOver(handleOf(window.Box)), hand) << "a check box with the hand cursor";
    window.Text.setCursor(Cursor::Hand);
    EXPECT_EQ(cursorOver(handleOf(window.Text)), hand) << "a text box with the hand cursor";
    EXPECT_NE(cursorOver(handleOf(window.Go)), hand) << "a button with the default cursor";

    // Over the label, which has no window of its own, the window decides by the label's place.
    POINT p{window.Title.left() + 3, window.Title.top() + 3};
    ClientToScreen(hwnd, &p);
    SetCursorPos(p.x, p.y);
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    SendMessageW(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), hand) << "over the label";
    window.Title.setCursor(Cursor::Default);
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    SendMessageW(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_NE(GetCursor(), hand) << "the window itself has the default cursor";
}

TEST_F(Peers, ALabelChangeRepaintsWhereItWasAndWhereItIs) {
    HWND hwnd = handleOf(window);
    UpdateWindow(hwnd);
    RECT dirty{};
    ASSERT_FALSE(GetUpdateRect(hwnd, &dirty, FALSE));
    window.Title.setBounds({100, 120, 50, 20});
    ASSERT_TRUE(GetUpdateRect(hwnd, &dirty, FALSE));
    EXPECT_LE(dirty.left, 10);
    EXPECT_LE(dirty.top, 10);
    EXPECT_GE(dirty.right, 150);
    EXPECT_GE(dirty.bottom, 140);
}

TEST_F(Peers, MaximisingAndBackRestoresTheFrame) {
    HWND hwnd = handleOf(window);
    const auto frameOf = [hwnd] {
        RECT r{};
        GetWindowRect(hwnd, &r);
        return Rect{r.left, r.top, r.right - r.left, r.bottom - r.top};
    };
    for (bool hiddenWhileMaximising : {false, true}) {
        SCOPED_TRACE(hiddenWhileMaximising ? "maximised while hidden" : "maximised while shown");
        const Rect before = window.bounds();
        ASSERT_EQ(frameOf(), before);
        if (hiddenWhileMaximising)
            window.hide();
        window.setWindowState(WindowState::Maximized);
        if (hiddenWhileMaximising) {
            EXPECT_FALSE(IsWindowVisible(hwnd));
            window.show();
        }
        EXPECT_TRUE(IsZoomed(hwnd));
        EXPECT_EQ(window.bounds(), frameOf()) << "the model follows the maximised frame";
        EXPECT_GT(window.width(), before.width);

        window.setWindowState(WindowState::Normal);
        EXPECT_FALSE(IsZoomed(hwnd));
        EXPECT_EQ(frameOf(), before);
        EXPECT_EQ(window.bounds(), before);
    }
}

} // namespace
} // namespace velmora::ui
