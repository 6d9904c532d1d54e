// Menu shortcuts and button mnemonics: the keyboard rules that act whatever control has the focus.

#include "tests/support/model_fixture.h"
#include "ui/button.h"
#include "ui/main_menu.h"

#include <gtest/gtest.h>

namespace velmora::ui {
namespace {

struct ShortCutTest : testing::ModelFixture, ::testing::Test {
    ShortCutTest() {
        // The window is shown because shortcuts act only in a visible one. The item is hidden
        // instead, so each click counted here proves that a hidden item still answers its key.
        window.show();
        item.setVisible(false);
        item.onClick = [this] { ++clicks; };
        button.onClick = [this] { ++pressed; };
    }
    Window window{app, "W"};
    MainMenu menu{window, "Menu"};
    MenuItem item{menu, "item", "Item", {'A'}};
    Button button{window, "Button"};
    int clicks = 0;
    int pressed = 0;
};

TEST_F(ShortCutTest, AHiddenItemActsOnlyWhileItAndItsWindowTakeInput) {
    struct Case {
        const char* state;
        bool windowVisible;
        bool windowEnabled;
        bool itemEnabled;
        bool menuEnabled;
        int clicks;
    };
    const Case cases[] = {
        {"all on", true, true, true, true, 1},           {"window hidden", false, true, true, true, 0},
        {"window disabled", true, false, true, true, 0}, {"item disabled", true, true, false, true, 0},
        {"menu disabled", true, true, true, false, 0},
    };
    // Every row sets all four states, so nothing carries over from the row before; apart from "all
    // on", each switches off exactly one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        clicks = 0;
        window.setVisible(c.windowVisible);
        window.setEnabled(c.windowEnabled);
        item.setEnabled(c.itemEnabled);
        menu.setEnabled(c.menuEnabled);
        // The result says whether the key belongs to something, not whether a handler ran: it is
        // true in all five rows, while clicks is 1 only in the first.
        EXPECT_TRUE(window.shortcut({'A'})) << "the key is the item's even when it does nothing";
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(ShortCutTest, ModifiersMustMatchExactly) {
    // Shares the letter with the fixture's item and differs only in the modifier, so a match by
    // letter alone would run the wrong handler.
    MenuItem shifted{menu, "shifted", "Shifted", {'A', true}};
    int shiftedClicks = 0;
    shifted.onClick = [&] { ++shiftedClicks; };
    window.shortcut({'A', true});
    EXPECT_EQ(shiftedClicks, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(window.shortcut({'A', false, true}));
    EXPECT_FALSE(window.shortcut({'B'}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ShortCutTest, AHandlerRunningQueuesTheShortcutUntilItEnds) {
    // Starts at -1, so the 0 expected later proves that the handler ran and saw no click yet.
    int seenInside = -1;
    app.runHandler([&] {
        window.shortcut({'A'});
        seenInside = clicks;
    });
    EXPECT_EQ(seenInside, 0);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ShortCutTest, AltWithTheMarkedLetterPressesAButtonThatTakesInput) {
    button.setCaption("&Hilfe");
    EXPECT_FALSE(window.shortcut({'H'})) << "a mnemonic needs Alt";
    // Alt with a further modifier is refused too: the mnemonic needs Alt alone.
    EXPECT_FALSE(window.shortcut({'H', true, false, true}));
    EXPECT_TRUE(window.shortcut({'H', false, false, true}));
    EXPECT_EQ(pressed, 1);
    button.setEnabled(false);
    // A disabled button does not claim its key, unlike the disabled menu item above, whose
    // shortcut still returns true.
    EXPECT_FALSE(window.shortcut({'H', false, false, true}));
    EXPECT_EQ(pressed, 1);
}

TEST(MnemonicTest, TheLetterAfterASingleAmpersand) {
    const struct {
        const char* caption;
        // 0 means no mnemonic. A doubled ampersand is a literal one, so "A &&&b" is one literal
        // "&" followed by a marked b; the letter comes back in upper case, as "&ja" gives 'J'.
        char letter;
    } cases[] = {{"&Hilfe", 'H'}, {"&ja", 'J'},    {"Wieder&holen", 'H'},
                 {"A && B", 0},   {"A &&&b", 'B'}, {"Ende&", 0},
                 {"", 0},         {"OK", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(mnemonicLetter(c.caption), c.letter) << c.caption;
}

} // namespace
} // namespace velmora::ui
