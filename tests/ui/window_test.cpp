// Hand-over operations, input rules and keyboard rules of windows.

#include "tests/support/model_fixture.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/memo.h"
#include "ui/panel.h"

#include <gtest/gtest.h>

namespace velmora::ui {
namespace {

// Two windows on one application, `main` registered as the main window and `other` counting its
// show and close handlers, carry these tests of showing, closing, input, maximising and keys.
// ModelFixture is the first base, so what it provides, such as `app`, is built before the windows
// that are handed it and destroyed after them. KeyTest adds controls to `main` for the keyboard
// tests.
struct WindowTest : testing::ModelFixture, ::testing::Test {
    Window main{app, "Main"};
    Window other{app, "Other"};
    int shows = 0;
    int closes = 0;
    WindowTest() {
        app.setMainWindow(main);
        other.onShow = [this] { ++shows; };
        other.onClose = [this] { ++closes; };
    }
};

TEST_F(WindowTest, WindowsAreCreatedHidden) {
    EXPECT_FALSE(main.visible());
    EXPECT_FALSE(other.visible());
}

TEST_F(WindowTest, ShowRunsTheShowHandlerEachTimeItBecomesVisible) {
    other.show();
    other.show(); // already visible: only brought to the front
    EXPECT_EQ(shows, 1);
    other.hide();
    other.show();
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(closes, 0); // hiding runs no close handler
}

// The last show finds `other` already visible but behind `main`; it must still move to index 0,
// the front of the z-order.
TEST_F(WindowTest, ShowBringsToTheFront) {
    other.show();
    main.show();
    EXPECT_EQ(app.zOrder().front(), &main);
    other.show();
    EXPECT_EQ(app.zOrder().front(), &other);
}

// `other` is not the main window, so closing it must leave the application running.
TEST_F(WindowTest, CloseRunsTheCloseHandlerThenHides) {
    other.show();
    other.close();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(other.visible());
    EXPECT_FALSE(app.terminated());
}

// Two things are checked: the application's own flag, and that the loop behind it was asked to
// quit.
TEST_F(WindowTest, ClosingTheMainWindowEndsTheApplication) {
    main.show();
    main.closeBox();
    EXPECT_TRUE(app.terminated());
    EXPECT_TRUE(clock.quitRequested());
}

// `main` is used because a close that went through would show: it would end the application.
TEST_F(WindowTest, CloseBoxOfAHiddenWindowDoesNothing) {
    main.closeBox();
    EXPECT_FALSE(app.terminated());
}

TEST_F(WindowTest, InputReachesOnlyVisibleEnabledControls) {
    struct Case {
        const char* name;
        // The last flag is the expected outcome. The two button flags are set on the check box as
        // well.
        bool windowVisible, panelVisible, panelEnabled, buttonVisible, buttonEnabled, runs;
    };
    const Case cases[] = {
        {"all visible and enabled", true, true, true, true, true, true},
        {"button disabled", true, true, true, true, false, false},
        {"button hidden", true, true, true, false, true, false},
        {"parent disabled", true, true, false, true, true, false},
        {"parent hidden", true, false, true, true, true, false},
        {"window hidden", false, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each row, so neither a check mark nor a flag carries over from the row
        // before.
        Window w{app, "W"};
        Panel panel{w, "Panel"};
        Button b{panel, "B"};
        CheckBox box{panel, "Box"};
        int runs = 0;
        b.onClick = [&] { ++runs; };
        box.onClick = [&] { ++runs; };
        w.setVisible(c.windowVisible);
        panel.setVisible(c.panelVisible);
        panel.setEnabled(c.panelEnabled);
        // Both pointers are cast because a braced list in a range-for needs elements of one type.
        for (Control* ctl : {static_cast<Control*>(&b), static_cast<Control*>(&box)}) {
            ctl->setVisible(c.buttonVisible);
            ctl->setEnabled(c.buttonEnabled);
        }
        b.click();
        box.click();
        // Both controls share the counter: 2 when both clicks get through, 0 when both are
        // refused, so one click alone fails either way.
        EXPECT_EQ(runs, c.runs ? 2 : 0);
        EXPECT_EQ(box.checked(), c.runs); // a refused click does not toggle either
    }
}

// Each case does something to the window between maximising and restoring that could overwrite the
// remembered bounds. Afterwards the window must still be maximised, and going back must give
// exactly 10, 20, 300, 200.
TEST_F(WindowTest, BackToNormalRestoresTheBoundsItHadBeforeMaximising) {
    const Rect designed{10, 20, 300, 200};
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*whileMaximised)(Window&);
    };
    const Case cases[] = {
        {"maximised and back", [](Window&) {}},
        {"maximised twice", [](Window& w) { w.setWindowState(WindowState::Maximized); }},
        // What the native side does: it reports the maximised frame.
        {"the frame reported while maximised",
         [](Window& w) {
             // This frame must not be taken for the normal bounds, or going back would leave the
             // window at 1280 x 1024.
             w.placedByPeer({0, 0, 1280, 1024});
         }},
        {"shown while maximised", [](Window& w) { w.show(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w{app, "W"};
        w.setBounds(designed);
        w.setWindowState(WindowState::Maximized);
        c.whileMaximised(w);
        EXPECT_EQ(w.windowState(), WindowState::Maximized);
        w.setWindowState(WindowState::Normal);
        EXPECT_EQ(w.bounds(), designed);
        EXPECT_EQ(w.windowState(), WindowState::Normal);
    }
}

// The order in which the controls are declared is the order in which they are created on `main`,
// and the Tab test relies on it: OK, Cancel, Extra, Memo, Box. Each button's handler adds its name
// to `pressed`, so a test sees both which buttons ran and how often.
struct KeyTest : WindowTest {
    Button ok{main, "OK"};
    Button cancel{main, "Cancel"};
    Button extra{main, "Extra"};
    Memo memo{main, "Memo"};
    CheckBox box{main, "Box"};
    std::vector<std::string> pressed;
    KeyTest() {
        ok.setDefault(true);
        cancel.setCancel(true);
        ok.onClick = [this] { pressed.push_back("ok"); };
        cancel.onClick = [this] { pressed.push_back("cancel"); };
        extra.onClick = [this] { pressed.push_back("extra"); };
        // Controls in a hidden window take no input, so the window has to be visible before any
        // key is sent.
        main.show();
    }
};

// The focus is on the check box, which leaves Enter to the default button. The second Enter still
// counts as used although the disabled button does not run, so `pressed` keeps its single "ok".
TEST_F(KeyTest, EnterPressesTheDefaultButtonOnlyWhileItIsEnabled) {
    main.setFocus(box);
    EXPECT_TRUE(main.key(Key::Enter));
    ok.setEnabled(false);
    EXPECT_TRUE(main.key(Key::Enter));
    EXPECT_EQ(pressed, (std::vector<std::string>{"ok"}));
}

// Where Enter goes from the control that has the focus; a button disabled or hidden after it took the
// focus keeps it in the model, and Enter then goes to the default button.
TEST_F(KeyTest, EnterGoesToTheFocusedButtonWhileItTakesInputElseToTheDefault) {
    const struct {
        const char* name;
        // Runs after `extra` has taken the focus, so it can disable or hide the focused button or
        // move the focus on.
        void (*focusThen)(KeyTest&);
        bool used; // false: the key goes on to the focused native control
        std::vector<std::string> pressed;
    } cases[] = {
        {"a button", [](KeyTest&) {}, true, {"extra"}},
        {"a disabled button", [](KeyTest& t) { t.extra.setEnabled(false); }, true, {"ok"}},
        {"a hidden button", [](KeyTest& t) { t.extra.setVisible(false); }, true, {"ok"}},
        {"an editable memo", [](KeyTest& t) { t.main.setFocus(t.memo); }, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so what the previous case did to `extra` is undone before
        // it is given the focus again.
        extra.setEnabled(true);
        extra.setVisible(true);
        pressed.clear();
        ASSERT_TRUE(main.setFocus(extra));
        c.focusThen(*this);
        EXPECT_EQ(main.key(Key::Enter), c.used);
        EXPECT_EQ(pressed, c.pressed);
    }
}

// Two Escapes but one entry: the second finds the cancel button hidden.
TEST_F(KeyTest, EscapePressesTheCancelButtonWhileItIsVisible) {
    main.key(Key::Escape);
    cancel.setVisible(false);
    main.key(Key::Escape);
    EXPECT_EQ(pressed, (std::vector<std::string>{"cancel"}));
}

// With Cancel disabled and the memo hidden, the ring is OK, Extra, Box. Tab walks it once round,
// and Shift+Tab from OK wraps backwards to Box.
TEST_F(KeyTest, TabSkipsControlsThatCannotTakeTheFocus) {
    cancel.setEnabled(false);
    memo.setVisible(false);
    main.setFocus(ok);
    main.key(Key::Tab);
    EXPECT_EQ(main.focusedControl(), &extra);
    main.key(Key::Tab);
    EXPECT_EQ(main.focusedControl(), &box);
    main.key(Key::Tab);
    EXPECT_EQ(main.focusedControl(), &ok); // wraps around
    main.key(Key::ShiftTab);
    EXPECT_EQ(main.focusedControl(), &box);
}

} // namespace
} // namespace velmora::ui
