// The picture gallery: its layout, the letter keys that move and zoom the picture, the help boxes and the
// ways back to the launcher.

#include "assets/resource_ids.h"
#include "pictures/pages_dlg.h"
#include "tests/support/recording_faces.h"
#include "tests/support/window_set_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::pictures {
namespace {

constexpr ui::Rect startBounds{3, 16, 320, 449};

// The order in the constructor matters: the embedded picture is registered and the launcher
// replaced before startUp(), and the clock is advanced before the gallery is shown, so each test
// begins with the picture loaded. The fixture base is not itself a GoogleTest class, which is why
// ::testing::Test is added here and why the last test can create the base as a plain local.
struct Gallery : testing::WindowSetFixture, ::testing::Test {
    Gallery() {
        pictures.addEmbedded(assets::aboutPictureId, {320, 449}, 0x00203040);
        windows.standIn(others.standIns());
        startUp();
        clock.advance(0); // the worker's picture arrives
        gallery().show();
    }
    TPagesDlg& gallery() { return windows.reach<pictures::TPagesDlg>(); }
    // Presses each letter of `keys` without a modifier.
    void press(const std::string& keys) {
        // The result of shortcut() is dropped, so a letter that is refused shows only as unchanged
        // bounds.
        for (char k : keys)
            gallery().shortcut({k});
    }
    testing::RecordingFaces others;
};

TEST_F(Gallery, IsLaidOutAsDesigned) {
    EXPECT_EQ(gallery().caption(), "Die Bilder...");
    EXPECT_EQ(gallery().clientSize(), (ui::Size{703, 540}));
    EXPECT_EQ(gallery().borderStyle(), ui::BorderStyle::Single);
    EXPECT_EQ(gallery().placement(), ui::Placement::ScreenCenter);
    // The two panels share the client height, 506 + 34 = 540, and the pages keep a margin of 5
    // inside the upper one: 703 - 10 = 693 and 506 - 10 = 496.
    EXPECT_EQ(gallery().Panel1.bounds(), (ui::Rect{0, 0, 703, 506}));
    EXPECT_EQ(gallery().Panel2.bounds(), (ui::Rect{0, 506, 703, 34}));
    EXPECT_EQ(gallery().PageControl1.bounds(), (ui::Rect{5, 5, 693, 496}));
    // An assertion that stops the test, because the loop below indexes four pages.
    ASSERT_EQ(gallery().PageControl1.pages().size(), 4u);
    const char* captions[] = {"Bilder Zu Den Fahrzeugen", "Bilder Zur Bodenstation", "Bilder Zum Mond",
                              "Allgemein..."};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(gallery().PageControl1.pages()[i]->text(), captions[i]);
    EXPECT_EQ(gallery().PageControl1.activePageIndex(), 0);
    EXPECT_EQ(gallery().Image1.bounds(), startBounds);
    EXPECT_TRUE(gallery().Image1.stretch());
    EXPECT_EQ(gallery().Image1.picture().size(), (ui::Size{320, 449}));
    // The colour given to the embedded picture in the fixture, which shows that this very picture
    // arrived.
    EXPECT_EQ(gallery().Image1.picture().at(0, 0), 0x00203040u);
    EXPECT_EQ(gallery().OKBtn.bounds(), (ui::Rect{291, 6, 75, 25}));
    EXPECT_EQ(gallery().OKBtn.caption(), "OK");
    EXPECT_TRUE(gallery().OKBtn.isDefault());
    EXPECT_EQ(gallery().HelpBtn.bounds(), (ui::Rect{452, 6, 75, 25}));
    EXPECT_EQ(gallery().HelpBtn.caption(), "&Hilfe");
    ASSERT_EQ(gallery().MainMenu1.items().size(), 6u);
    for (const ui::MenuItem* item : gallery().MainMenu1.items())
        EXPECT_FALSE(item->visible()) << item->name();
}

TEST_F(Gallery, LetterKeysMoveAndZoomThePictureWithoutLimits) {
    struct Case {
        std::string keys;
        ui::Rect bounds;
    };
    // A move shifts the picture by 2 pixels. Q takes 1 from left and top and adds 1 to width and
    // height; E does the reverse. So QQDS goes from {3, 16, 320, 449} to {1, 14, 322, 451}, then D
    // and S bring left and top back to 3 and 16. Sizes are not held at zero: 500 times E gives 320
    // - 500 = -180 wide, and 500 times Q must lead back exactly, which clamping would prevent.
    const Case cases[] = {
        {"", startBounds},
        {"A", {1, 16, 320, 449}},
        {"AAA", {-3, 16, 320, 449}},
        {"D", {5, 16, 320, 449}},
        {"W", {3, 14, 320, 449}},
        {"S", {3, 18, 320, 449}},
        {"AD", startBounds},
        {"WS", startBounds},
        {"Q", {2, 15, 321, 450}},
        {"QE", startBounds},
        {"E", {4, 17, 319, 448}},
        {std::string(320, 'E'), {323, 336, 0, 129}},
        {std::string(320, 'E') + std::string(320, 'Q'), startBounds},
        {std::string(449, 'E'), {452, 465, -129, 0}},
        {std::string(500, 'E'), {503, 516, -180, -51}},
        {std::string(500, 'E') + std::string(500, 'Q'), startBounds},
        {std::string(200, 'A'), {-397, 16, 320, 449}},
        {std::string(400, 'S'), {3, 816, 320, 449}},
        {"QQDS", {3, 16, 322, 451}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.size() > 8 ? std::to_string(c.keys.size()) + " keys" : c.keys);
        // The cases share one gallery, so each starts again from the same bounds.
        gallery().Image1.setBounds(startBounds);
        press(c.keys);
        EXPECT_EQ(gallery().Image1.bounds(), c.bounds);
    }
}

TEST_F(Gallery, AZoomStepIsFourBoundsChangesThatKeepTheRightAndBottomEdges) {
    // Starting from an empty rectangle shows that zooming in adds fixed pixels and does not scale,
    // since a factor would leave 0 at 0.
    gallery().Image1.setBounds({10, 20, 0, 0});
    press("QQQ");
    EXPECT_EQ(gallery().Image1.bounds(), (ui::Rect{7, 17, 3, 3}));
    EXPECT_EQ(gallery().Image1.bounds().right(), 10);
    EXPECT_EQ(gallery().Image1.bounds().bottom(), 20);
}

TEST_F(Gallery, OnlyPlainLettersAct) {
    // Besides letters with modifiers, the list holds X, which has no action, and H, which opens
    // the help only together with Alt.
    const ui::ShortCut ignored[] = {
        {'A', true},
        {'A', false, true},
        {'A', false, false, true},
        {'Q', true, true},
        {'E', false, true, true},
        {'X'},
        {'H'},
    };
    for (const ui::ShortCut& press : ignored) {
        SCOPED_TRACE(std::string(1, press.letter) + (press.shift ? "+Shift" : "") +
                     (press.ctrl ? "+Ctrl" : "") + (press.alt ? "+Alt" : ""));
        EXPECT_FALSE(gallery().shortcut(press));
        EXPECT_EQ(gallery().Image1.bounds(), startBounds);
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Gallery, KeysActOnThePictureWhicheverPageIsShownAndWhateverHasTheFocus) {
    gallery().PageControl1.selectedByPlayer(2);
    ASSERT_TRUE(gallery().setFocus(gallery().HelpBtn));
    press("AQ");
    // A takes left from 3 to 1, then Q takes it to 0 and top to 15 while both sides grow by 1.
    EXPECT_EQ(gallery().Image1.bounds(), (ui::Rect{0, 15, 321, 450}));
    EXPECT_EQ(gallery().PageControl1.activePageIndex(), 2) << "the keys change the bounds and nothing else";
    gallery().PageControl1.selectedByPlayer(0);
    EXPECT_EQ(gallery().Image1.bounds(), (ui::Rect{0, 15, 321, 450}));
}

TEST_F(Gallery, KeysDoNothingWhileTheGalleryIsHidden) {
    gallery().close();
    press("AQ");
    EXPECT_EQ(gallery().Image1.bounds(), startBounds);
}

TEST_F(Gallery, HelpShowsSevenBoxesOneAfterTheOther) {
    gallery().HelpBtn.click();
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{
                                   "Also, einfach zum nach links bewegen die taste \"a\" drücken",
                                   "Also, einfach zum nach oben bewegen die taste \"w\" drücken",
                                   "Also, einfach zum nach rechts bewegen die taste \"d\" drücken",
                                   "Also, einfach zum nach unten bewegen die taste \"s\" drücken",
                                   "Also, einfach zum reinzoomen bewegen die taste \"q\" drücken",
                                   "Also, einfach zum rauszoomen bewegen die taste \"e\" drücken",
                                   "das wars!",
                               }));
    for (const auto& box : dialogs.shown())
        EXPECT_FALSE(box.confirmation);
    EXPECT_TRUE(gallery().visible());
}

TEST_F(Gallery, AltHPressesTheHelpButton) {
    EXPECT_TRUE(gallery().shortcut({'H', false, false, true}));
    EXPECT_EQ(dialogs.texts().size(), 7u);
}

TEST_F(Gallery, EnterClosesUnlessTheHelpButtonHasTheFocus) {
    // With the focus on the help button, Enter presses that button and not the default OK, so the
    // seven boxes appear and the gallery stays open.
    ASSERT_TRUE(gallery().setFocus(gallery().HelpBtn));
    gallery().key(ui::Key::Enter);
    EXPECT_EQ(dialogs.texts().size(), 7u);
    EXPECT_TRUE(gallery().visible());
    ASSERT_TRUE(gallery().setFocus(gallery().OKBtn));
    gallery().key(ui::Key::Enter);
    EXPECT_FALSE(gallery().visible());
}

TEST_F(Gallery, EveryWayOfClosingShowsTheLauncherAndStartsItsFadeIn) {
    struct Case {
        const char* way;
        void (*close)(TPagesDlg&);
    };
    // None of the lambdas captures anything, so they convert to the plain function pointer in
    // Case.
    const Case cases[] = {
        {"OK", [](TPagesDlg& g) { g.OKBtn.click(); }},
        {"Enter", [](TPagesDlg& g) { g.key(ui::Key::Enter); }},
        {"close box", [](TPagesDlg& g) { g.closeBox(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        const int broughtBack = others.launcher.bringsBack;
        gallery().show();
        c.close(gallery());
        EXPECT_FALSE(gallery().visible());
        EXPECT_EQ(others.launcher.bringsBack, broughtBack + 1);
    }
    EXPECT_FALSE(windows.application().terminated());
}

TEST_F(Gallery, ShownAgainKeepsThePictureAndThePageAsTheyWereLeft) {
    // Moves the picture to {-2, 13, 321, 450}, away from the start bounds, so that a reset on the
    // next show would be noticed.
    press("AAWQ");
    gallery().PageControl1.selectedByPlayer(3);
    const ui::Rect left = gallery().Image1.bounds();
    gallery().OKBtn.click();
    gallery().show();
    EXPECT_EQ(gallery().Image1.bounds(), left);
    EXPECT_EQ(gallery().PageControl1.activePageIndex(), 3);
}

// Does not use the Gallery fixture, because its constructor registers the picture that has to be
// absent here.
TEST(GalleryPictureTest, AMissingPictureLeavesThePageEmptyWithoutAMessage) {
    testing::WindowSetFixture f;
    f.startUp();
    f.windows.reach<pictures::TPagesDlg>().show();
    f.clock.advance(0);
    EXPECT_TRUE(f.windows.reach<pictures::TPagesDlg>().Image1.picture().empty());
    // back() below is undefined on an empty list, so the test stops here if no load was requested.
    ASSERT_FALSE(f.pictures.loaded().empty());
    std::string builtIn = "#";
    builtIn += std::to_string(assets::aboutPictureId);
    // The request is recorded even though it yields no picture; an embedded one is logged as #
    // followed by its resource number.
    EXPECT_EQ(f.pictures.loaded().back(), builtIn) << "the about box's picture, built into the program";
    EXPECT_TRUE(f.dialogs.shown().empty());
}

} // namespace
} // namespace velmora::pictures
