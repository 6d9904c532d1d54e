// The launcher's intro on the virtual clock: the resolution question, each timer's steps and limits on
// several screens, the video with its faults, and the menu's reveal.

#include "app/program_windows.h"
#include "launcher/form3.h"
#include "tests/launcher/launcher_fixture.h"
#include "tests/support/recording_faces.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora::launcher {
namespace {

using testing::LauncherFixture;

// Drives the launcher from the resolution question to the finished menu on a fake clock, so that
// timers, pauses and the video's end come at exact, repeatable moments. The intro is a chain:
// Timer4 waits for an answered question, Timer1 widens, Timer2 heightens, Timer3 darkens, the
// video plays, Timer5 brightens, and Timer6 to Timer8 bring the title, the bar and the menu. The
// tests therefore wait until the next timer is enabled and then check what the finished one left
// behind. Tick counts cover only what follows countTicks(), so it has to be called before the
// stretch it measures.
TEST(ResolutionQuestionTest, EachAnswerHasItsMessageAndOnlyYesOrNoSetsTheStartMarker) {
    struct Case {
        ui::Answer answer;
        std::vector<std::string> texts;
        const char* marker;
    };
    const std::string question = resolutionQuestion(1366, 768);
    // A closed dialog gets no second message and leaves Label1 with its own name as caption, which
    // is how an unanswered question differs from an answered one.
    const Case cases[] = {
        {ui::Answer::Yes, {question, resolutionConfirmed}, "1"},
        {ui::Answer::No, {question, resolutionDenied}, "1"},
        {ui::Answer::Closed, {question}, "Label1"},
    };
    for (const Case& c : cases) {
        // Yes and No share the marker "1", so the answer's number is added to tell their failures
        // apart.
        SCOPED_TRACE(c.marker + std::string(" ") + std::to_string(int(c.answer)));
        LauncherFixture f({1366, 768});
        f.dialogs.answer(c.answer);
        // Only create() runs here, not start(): the question and its message are already over once
        // the windows have been made.
        f.windows.create(app::programWindows());
        EXPECT_EQ(f.dialogs.texts(), c.texts);
        const auto& asked = f.dialogs.shown().front();
        EXPECT_TRUE(asked.confirmation);
        EXPECT_EQ(asked.buttons, ui::ConfirmButtons::YesNo);
        EXPECT_EQ(asked.defaultAnswer, ui::Answer::Yes);
        EXPECT_EQ(f.launcher().Label1.caption(), c.marker);
        EXPECT_FALSE(f.windows.reach<app::TOKHelpRightDlg>().visible())
            << "asked before the terms window is shown";
        // The left edge is half the width less 64 and the top half the height: 1366 / 2 - 64 = 619
        // and 768 / 2 = 384. The size stays zero until Timer1 and Timer2 make the window grow.
        EXPECT_EQ(f.launcher().bounds(), (ui::Rect{619, 384, 0, 0}));
    }
    EXPECT_EQ(question, "Ich rate mal so, deine Auflösung beträgt 1366x768, Stimmts???");
}

TEST(ResolutionQuestionTest, WithoutAnAnswerTheLauncherStaysSmallAndKeepsChecking) {
    LauncherFixture f;
    f.acceptTerms(ui::Answer::Closed);
    f.countTicks(f.launcher().Timer4);
    f.clock.advance(10'000);
    // Ten ticks in 10,000 ms: Timer4 asks once a second and does not stop itself while no answer
    // is recorded, so Timer1 is never switched on.
    EXPECT_EQ(f.ticks["Timer4"], 10);
    EXPECT_TRUE(f.launcher().Timer4.enabled());
    EXPECT_FALSE(f.launcher().Timer1.enabled());
    EXPECT_EQ(f.launcher().bounds(), (ui::Rect{448, 384, 0, 0}));
    // The buttons vanish in the same tick that starts the growth, so a visible Button1 shows that
    // this tick has not come.
    EXPECT_TRUE(f.launcher().Button1.visible());
}

TEST(IntroTest, TheGrowthDarkeningAndTitleFollowTheirStepsOnEveryScreen) {
    struct Case {
        platform::ScreenSize screen;
        ui::Rect start;
        int widenTicks;
        ui::Rect grown;
        int heightenTicks;
    };
    // Each tick of Timer1 moves the left edge 2 to the left and adds 4 to the width; each tick of
    // Timer2 moves the top up by 1 and adds 2 to the height. On 1024x768 that gives 448 - 225 * 2
    // = -2 and 225 * 4 = 900, then 384 - 388 = -4 and 388 * 2 = 776. From 619 the left edge goes
    // past -1 and stops at -3 after 311 ticks.
    const Case cases[] = {
        {{1024, 768}, {448, 384, 0, 0}, 225, {-2, -4, 900, 776}, 388},
        // An odd start ends one pixel further left.
        {{1366, 768}, {619, 384, 0, 0}, 311, {-3, -4, 1244, 776}, 388},
        {{1920, 1080}, {896, 540, 0, 0}, 449, {-2, -4, 1796, 1088}, 544},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
        LauncherFixture f(c.screen);
        f.startUp();
        TForm3& l = f.launcher();
        // Wrapped before the terms are accepted, because accepting sets the chain going and the
        // first tick of each timer has to be counted too.
        for (ui::Timer* t : {&l.Timer1, &l.Timer2, &l.Timer3, &l.Timer5, &l.Timer6, &l.Timer7, &l.Timer8})
            f.countTicks(*t);
        f.accept();
        EXPECT_EQ(l.bounds(), c.start);
        EXPECT_EQ(l.borderStyle(), ui::BorderStyle::Sizeable) << "framed, with its caption, while small";

        ASSERT_TRUE(f.runUntil([&] { return l.Timer2.enabled(); }));
        EXPECT_EQ(f.ticks["Timer1"], c.widenTicks);
        // The two directions grow one after the other: when Timer1 is done the top is still where
        // it started and the height still 0.
        EXPECT_EQ(l.bounds(), (ui::Rect{c.grown.left, c.start.top, c.grown.width, 0}));

        ASSERT_TRUE(f.runUntil([&] { return l.Timer3.enabled(); }));
        EXPECT_EQ(f.ticks["Timer2"], c.heightenTicks);
        EXPECT_EQ(l.borderStyle(), ui::BorderStyle::None);
        EXPECT_EQ(l.windowState(), ui::WindowState::Maximized);
        // Maximising keeps the grown rectangle as the normal bounds. The closing animation later
        // shrinks from exactly this rectangle, so a change here also changes how the launcher
        // closes.
        EXPECT_EQ(l.normalBounds(), c.grown);
        EXPECT_EQ(l.bounds(), (ui::Rect{0, 0, c.screen.width, c.screen.height})) << "full screen";
        EXPECT_EQ(l.Button9.bounds(), (ui::Rect{c.screen.width - 172, c.screen.height - 79, 172, 80}))
            << "the close button keeps its distances to the right and bottom edges";
        EXPECT_EQ(l.Image1.bounds(), (ui::Rect{c.screen.width - 142, 0, 142, c.screen.height}));

        // No timer takes over from Timer3 directly, so the playing video is what marks the end of
        // the darkening.
        ASSERT_TRUE(f.runUntil([&] { return f.mediaPlayer.playing(); }));
        EXPECT_EQ(f.ticks["Timer3"], 255);
        EXPECT_EQ(l.color(), ui::colors::black);
        EXPECT_EQ(l.Panel1.bounds(), (ui::Rect{c.screen.height / 2, c.screen.width / 2 - 400, 640, 480}));
        EXPECT_TRUE(l.Panel1.visible());
        EXPECT_EQ(f.mediaPlayer.area().width, 640);
        EXPECT_EQ(f.mediaPlayer.area().height, 480);

        // The fake video does not end on its own; without this call the brightening would begin
        // only when the watchdog gives the video up.
        f.mediaPlayer.finish();
        ASSERT_TRUE(f.runUntil([&] { return l.Timer6.enabled(); }));
        EXPECT_EQ(f.ticks["Timer5"], 255);
        EXPECT_FALSE(l.Panel1.visible());
        EXPECT_EQ(l.color(), ui::Color::rgb(254, 254, 254)) << "one step short of white";
        // The counter already stands at 255 while the colour shown is still 254, so the two cannot
        // be used in place of each other.
        EXPECT_EQ(l.BackgroundRed, 255);

        ASSERT_TRUE(f.runUntil([&] { return l.Timer7.enabled(); }));
        EXPECT_EQ(f.ticks["Timer6"], 396);
        EXPECT_EQ(l.Label2.bounds(), (ui::Rect{107, 16, 794, 68}));
        EXPECT_EQ(l.Label3.bounds(), (ui::Rect{116, 8, 794, 68}));
    }
}

// The recording peers, showing the design at 150 % as the native ones do on such a screen.
struct PeersAt150Percent : ui::RecordingPeerFactory {
    // Multiplied before divided, because these are whole numbers and 2 / 3 alone would be 0: 1920
    // * 2 / 3 = 1280 and 1080 * 2 / 3 = 720.
    ui::Size designPixels(ui::Size screen) const override {
        return {screen.width * 2 / 3, screen.height * 2 / 3};
    }
};

TEST(IntroTest, OnAScaledScreenTheQuestionNamesTheTruePixelsAndTheLauncherGrowsInTheDesigns) {
    LauncherFixture f({1920, 1080});
    PeersAt150Percent peers;
    // Replaces the factory that the fixture's constructor has set. It has to happen before
    // create(), so that the windows are made with the scaled screen.
    f.windows.setPeerFactory(&peers);
    f.dialogs.answer(ui::Answer::Yes);
    f.windows.create(app::programWindows());
    EXPECT_EQ(f.dialogs.texts(),
              (std::vector<std::string>{"Ich rate mal so, deine Auflösung beträgt 1920x1080, Stimmts???",
                                        resolutionConfirmed}))
        << "the question names the screen's true pixels";
    f.windows.start();
    TForm3& l = f.launcher();
    // This comes to 576 and 360; from the true pixels it would be 896 and 540, as in the test of
    // the unscaled 1920x1080 screen.
    EXPECT_EQ(l.bounds(), (ui::Rect{1280 / 2 - 64, 720 / 2, 0, 0}))
        << "the screen's middle in the design's pixels";
    f.accept();
    ASSERT_TRUE(f.runUntil([&] { return l.Timer3.enabled(); }));
    EXPECT_EQ(l.bounds(), (ui::Rect{0, 0, 1280, 720})) << "the whole screen in the design's pixels";
    ASSERT_TRUE(f.runUntil([&] { return f.mediaPlayer.playing(); }));
    EXPECT_EQ(l.Panel1.bounds(), (ui::Rect{720 / 2, 1280 / 2 - 400, 640, 480}));
}

TEST(IntroTest, UnderlineAndProgressBarFollowTheTitleAndTheBarIsFullAt700) {
    LauncherFixture f;
    f.acceptTerms();
    TForm3& l = f.launcher();
    f.runUntil([&] { return f.mediaPlayer.playing(); });
    f.mediaPlayer.finish();
    f.runUntil([&] { return l.Timer7.enabled(); });
    f.countTicks(l.Timer7);
    f.countTicks(l.Timer8);
    std::vector<int> positionsAt{};
    auto tick = l.Timer7.onTimer;
    // Wraps the handler once more, outside the counting one, and reads the bar after the step has
    // run. The old handler is captured by value, since a reference to onTimer would make the new
    // one call itself. Each width is recorded on every tick that shows it, so three entries also
    // prove that the underline passes each of them just once.
    l.Timer7.onTimer = [&, tick] {
        tick();
        if (l.Label4.width() == 699 || l.Label4.width() == 700 || l.Label4.width() == 794)
            positionsAt.push_back(l.ProgressBar1.position());
    };
    ASSERT_TRUE(f.runUntil([&] { return l.Timer8.enabled(); }));
    EXPECT_EQ(f.ticks["Timer7"], 792);
    // The bar stands at a seventh of the underline's width, rounded down and held at 100: 699 / 7
    // gives 99, 700 / 7 gives 100, and 794 / 7 would be 113.
    EXPECT_EQ(positionsAt, (std::vector<int>{99, 100, 100}));
    EXPECT_EQ(l.Label4.left(), 107);
    EXPECT_EQ(l.ProgressBar1.left(), 107);
    EXPECT_TRUE(l.ProgressBar1.visible() && l.Label4.visible() && l.Label9.visible());
    for (ui::Label* title : {&l.Label2, &l.Label3}) {
        EXPECT_TRUE(title->font().bold && title->font().italic);
        EXPECT_EQ(title->font().face, "Arial Black");
        // Ten pixels more than the 794 both titles had when Timer7 was switched on, so the width
        // changes once more during the underline's phase.
        EXPECT_EQ(title->width(), 804);
    }
    EXPECT_EQ(l.Label3.font().color, ui::Color::rgb(255, 0, 0));
}

TEST(IntroTest, TheStartingTickVanishesTheSixButtonsAndTheMenuIsRevealedInOrderWithItsPauses) {
    LauncherFixture f;
    testing::RecordingSlideshow slideshow;
    f.windows.standIn({.slideshow = &slideshow});
    f.acceptTerms();
    TForm3& l = f.launcher();
    // One second reaches Timer4's first tick. With the question answered, that single tick makes
    // the buttons vanish and switches Timer1 on.
    f.clock.advance(1000);
    ASSERT_TRUE(l.Timer1.enabled());
    // Twelve blended frames for each of the six buttons, 72 in all.
    EXPECT_EQ(f.peers.frames().size(), 6u * 12);
    ASSERT_TRUE(l.ControlImage);
    EXPECT_EQ(l.ControlImage->size(), (ui::Size{123, 51})) << "the picture of Button10, the last one";
    for (ui::Button* b : {&l.Button1, &l.Button3, &l.Button2, &l.Button4, &l.Button5, &l.Button10})
        EXPECT_FALSE(b->visible()) << b->name();
    EXPECT_EQ(f.clock.pauses(), std::vector<int>(6 * 12, 50)) << "3.6 s within the one tick";

    ASSERT_TRUE(f.runUntil([&] { return f.mediaPlayer.playing(); }));
    f.mediaPlayer.finish();
    ASSERT_TRUE(f.runUntil([&] { return l.Timer8.enabled(); }));
    // Drops the frames and drawings of the vanishing, so that what is recorded from here on
    // belongs to the reveal. The clock's pauses are not cleared, which is why their count is kept
    // as an offset into the list.
    f.peers.clearDrawings();
    const std::size_t pausesBefore = f.clock.pauses().size();
    ASSERT_TRUE(f.runUntil([&] { return l.introFinished(); }));

    EXPECT_EQ(l.Label9.caption(), "FERTIG");
    EXPECT_TRUE(f.peers.frames().empty()) << "the picture is empty by now: nothing is blended";
    std::vector<ui::Rect> revealed;
    // A control is repainted again and again while it appears. Neighbouring repeats of one area
    // are therefore taken as one, and the list shows only the order in which the controls come.
    for (const auto& d : f.peers.drawings())
        if (d.kind == ui::Drawing::Kind::RepaintNow && (revealed.empty() || revealed.back() != d.area))
            revealed.push_back(d.area);
    std::vector<ui::Rect> expected;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&l.Button1, &l.Button3, &l.Button2, &l.Button4, &l.Button5,
                                             &l.Button6, &l.Button9, &l.Button10, &l.memo1}) {
        EXPECT_TRUE(c->visible()) << c->name();
        expected.push_back(c->bounds());
    }
    EXPECT_EQ(revealed, expected);

    // Each of the first eight controls takes 12 pauses of 50 ms and a rest of 100 ms, 700 ms
    // together; memo1 comes last and has no rest. The greeting's four pauses add 8,500 ms. That
    // makes 8 * 13 + 12 + 4 = 120 pauses and 14.7 s in all, and a control added to the reveal
    // shifts every pause after it.
    std::vector<int> expectedPauses;
    for (int i = 0; i < 8; ++i) {
        expectedPauses.insert(expectedPauses.end(), 12, 50);
        expectedPauses.push_back(100);
    }
    expectedPauses.insert(expectedPauses.end(), 12, 50);
    for (int greeting : {1000, 3000, 3000, 1500})
        expectedPauses.push_back(greeting);
    EXPECT_EQ(
        std::vector<int>(f.clock.pauses().begin() + std::ptrdiff_t(pausesBefore), f.clock.pauses().end()),
        expectedPauses);
    EXPECT_EQ(l.memo1.lines(), (std::vector<std::string>{
                                   "hallo",
                                   "Vielen Dank Das Du Dich Für Velmora™ entschieden Hast",
                                   "Rechts siehst du eine kleine auswahl An Sachen die du machen Kannst",
                                   "So, und nun viel spaß mit diesem Mod",
                                   "P.S.: Es empfiehlt sich die Beschreibung Zu Lesen!",
                               }));
    EXPECT_FALSE(l.memo1.enabled());
    EXPECT_TRUE(l.Label5.visible() && l.Label6.visible() && l.Label7.visible());
    EXPECT_TRUE(slideshow.running);
    EXPECT_FALSE(l.Timer8.enabled());
}

// How the intro goes on after its dark phase in each way the video can behave.
TEST(IntroVideoTest, TheIntroAlwaysGoesOnAfterTheDarkPhase) {
    // An empty length together with a file that opens means that the player cannot say how long
    // the video is; without a file the length is not used.
    struct Case {
        const char* name;
        bool fileOpens;
        std::optional<int> length;
        bool refusesToPlay;
        std::function<void(LauncherFixture&)> meanwhile;
        // How long after the video started the brightening begins.
        int continuesAfterMs;
    };
    // A video that never reports its end is given up after its known length plus videoMarginMs, or
    // after videoUnknownLengthMs when the length is not known. An expected 0 means that the clock
    // does not move at all before the brightening is switched on.
    const Case cases[] = {
        {"ends by itself", true, 4000, false, [](LauncherFixture& f) { f.mediaPlayer.finish(); }, 0},
        {"never ends", true, 4000, false, nullptr, 4000 + videoMarginMs},
        {"never ends, length unknown", true, std::nullopt, false, nullptr, videoUnknownLengthMs},
        {"clicked", true, 4000, false, [](LauncherFixture& f) { f.launcher().Panel1.click(); }, 0},
        {"Esc", true, 4000, false, [](LauncherFixture& f) { f.launcher().key(ui::Key::Escape); }, 0},
        {"does not start", true, 4000, true, nullptr, 0},
        {"missing file", false, std::nullopt, false, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LauncherFixture f;
        // Starts from an empty player, so that only a file added below exists; the missing-file
        // case depends on this.
        f.mediaPlayer = platform::FakeMediaPlayer{};
        if (c.fileOpens)
            f.mediaPlayer.add(f.folder.path() + introFile, c.length);
        f.mediaPlayer.refusesToPlay = c.refusesToPlay;
        f.acceptTerms();
        TForm3& l = f.launcher();
        // Waiting for playing() would never succeed in the two cases in which no video runs. The
        // end of Timer3 together with the visible panel holds in all seven.
        ASSERT_TRUE(f.runUntil([&] { return !l.Timer3.enabled() && l.Panel1.visible(); }));
        EXPECT_EQ(l.videoPlaying(), c.fileOpens && !c.refusesToPlay);
        const std::int64_t started = f.clock.now();
        if (c.meanwhile)
            c.meanwhile(f);
        ASSERT_TRUE(f.runUntil([&] { return l.Timer5.enabled(); }));
        EXPECT_EQ(f.clock.now() - started, c.continuesAfterMs);
        EXPECT_FALSE(l.videoPlaying());
        // A watchdog still running at this point could switch the brightening on a second time.
        EXPECT_FALSE(l.VideoWatchdog.enabled());
        f.countTicks(l.Timer5);
        f.mediaPlayer.finish(); // a late end changes nothing
        ASSERT_TRUE(f.runUntil([&] { return l.introFinished(); }));
        EXPECT_EQ(f.ticks["Timer5"], 255) << "the brightening runs once";
    }
}

// The video is looked for beside the program; a missing one is named with the folder it was looked for
// in, and one that is there but does not open keeps the device's reason. It opens on the player's own
// thread, so the message comes once the loop runs, after the resolution question and the terms window.
TEST(IntroVideoTest, AVideoThatCannotBeOpenedIsReportedOnceAndStartUpGoesOn) {
    struct Case {
        const char* name;
        void (*arrange)(LauncherFixture&);
        std::string expected;
    };
    // The file name alone is not enough: a video known only as intro.wmv, without the program's
    // folder, gives the same message as no video at all.
    const Case cases[] = {
        {"missing", [](LauncherFixture&) {},
         "Das Intro-Video „intro.wmv“ fehlt: Es wurde im Ordner „D:\\Mods\\Velmora\\“ gesucht.\n"
         "Der Launcher startet ohne Video."},
        {"only in another folder", [](LauncherFixture& f) { f.mediaPlayer.add("intro.wmv", 4000); },
         "Das Intro-Video „intro.wmv“ fehlt: Es wurde im Ordner „D:\\Mods\\Velmora\\“ gesucht.\n"
         "Der Launcher startet ohne Video."},
        {"cannot be played",
         [](LauncherFixture& f) {
             f.mediaPlayer.addUnplayable("D:\\Mods\\Velmora\\intro.wmv", "Das Gerät kennt das Format nicht.");
         },
         "Das Intro-Video „intro.wmv“ kann nicht abgespielt werden: Das Gerät kennt das Format nicht.\n"
         "Der Launcher startet ohne Video."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LauncherFixture f;
        // Set before create(), because this folder is both where the video is looked for and what
        // the message names.
        f.folder.setPath("D:\\Mods\\Velmora\\");
        f.mediaPlayer = platform::FakeMediaPlayer{};
        c.arrange(f);
        f.dialogs.answer(ui::Answer::Yes);
        f.windows.create(app::programWindows());
        EXPECT_EQ(f.dialogs.texts(),
                  (std::vector<std::string>{resolutionQuestion(1024, 768), resolutionConfirmed}));
        EXPECT_TRUE(f.windows.start()) << "the program goes on";
        EXPECT_EQ(f.windows.created().size(), 13u);
        f.clock.advance(1);
        // Stops the case here if the report is not there, since the next line reads the third
        // text. Exactly three dialogs also show that the failure is reported once and not again
        // when the program starts.
        ASSERT_EQ(f.dialogs.shown().size(), 3u);
        EXPECT_EQ(f.dialogs.texts()[2], c.expected);
        EXPECT_TRUE(f.windows.created().front()->visible()) << "over the terms window";
    }
}

// An intro that reaches its video before the player's thread has opened it waits for it, and plays it.
TEST(IntroVideoTest, TheIntroWaitsForAVideoStillOpening) {
    LauncherFixture f;
    f.folder.setPath("D:\\Mods\\Velmora\\");
    f.mediaPlayer = platform::FakeMediaPlayer{};
    f.mediaPlayer.add("D:\\Mods\\Velmora\\intro.wmv", 4000);
    // Holds the result back until finishOpening(), so the intro reaches its video while the file
    // has neither opened nor failed.
    f.mediaPlayer.opensLater = true;
    f.acceptTerms();
    TForm3& l = f.launcher();
    ASSERT_TRUE(f.runUntil([&] { return !l.Timer3.enabled() && l.Panel1.visible(); }));
    f.clock.advance(500);
    EXPECT_FALSE(l.videoPlaying());
    EXPECT_FALSE(l.Timer5.enabled()) << "the intro does not go on without the video";
    f.mediaPlayer.finishOpening();
    // The launcher learns of the opened file only when the loop runs on, so finishOpening() needs
    // this step of the clock before the video plays.
    f.clock.advance(1);
    EXPECT_TRUE(l.videoPlaying());
    EXPECT_TRUE(f.mediaPlayer.playing());
    EXPECT_TRUE(f.dialogs.shown().empty());
}

} // namespace
} // namespace velmora::launcher
