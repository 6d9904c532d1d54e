/*
 * Runs the launcher window as a chain of timers: a stage that is finished stops its timer and
 * starts the next. After the resolution question the window grows sideways, then upright, fades to
 * black, plays a video in a panel, brightens again, widens its title and at last reveals buttons
 * and greeting. The video is opened beside this chain; its end, a skip and the watchdog share one
 * exit, and a video that cannot play is passed over. Later the buttons open other windows while
 * this one fades, and closing shrinks it before the about box appears.
 */
#include "launcher/form3.h"

#include "launcher/about_box.h"
#include "launcher/form6.h"
#include "launcher/reveal_effects.h"
#include "platform/application_folder.h"
#include "platform/display.h"
#include "platform/media_player.h"
#include "ui/application.h"
#include "ui/control_design.h"
#include "ui/dialogs.h"
#include "ui/window_design.h"
#include "windowset/slideshow.h"
#include "windowset/web_addresses.h"
#include "windowset/window_set.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace velmora::launcher {

namespace {

const ui::Font titleFont{.face = "Arial Black", .pixelHeight = 48, .bold = true, .color = ui::colors::black};
const ui::Font headingFont{.face = "Tahoma", .pixelHeight = 21, .bold = true};

// Timer8Timer reads this list and greetingPausesMs with the same index, so both need the same
// number of items.
constexpr const char* greetingLines[] = {
    "hallo",
    "Vielen Dank Das Du Dich Für Velmora™ entschieden Hast",
    "Rechts siehst du eine kleine auswahl An Sachen die du machen Kannst",
    "So, und nun viel spaß mit diesem Mod",
    "P.S.: Es empfiehlt sich die Beschreibung Zu Lesen!",
};
// The pause after each greeting line; none after the last.
constexpr int greetingPausesMs[] = {1000, 3000, 3000, 1500, 0};

constexpr int revealPauseMs = 100;

} // namespace

std::string resolutionQuestion(int width, int height) {
    return "Ich rate mal so, deine Auflösung beträgt " + std::to_string(width) + "x" +
           std::to_string(height) + ", Stimmts???";
}

// Sets the designed places and connects the handlers. What the intro animates is made small
// afterwards, the window and its title in FormCreate, and grows again in the timer handlers.
TForm3::TForm3(windowset::WindowSet& windows)
    : ui::Window(windows.application(), instance)
    , windows_(windows) {
    // Placed by its intro, never by the system: the growth depends on its left and top edges alone.
    ui::applyDesign(*this, {.caption = "Velmora™",
                            .clientSize = {982, 717},
                            .placement = ui::Placement::Designed,
                            .color = ui::colors::white,
                            .font = ui::Font{}});
    // Blending has to be on for the fades to show. 255 is opaque: fadeoutTimer counts down from it
    // and fadeinTimer back up to it.
    setAlphaBlend(true);
    setAlphaBlendValue(255);

    // The black Label2 lies 9 pixels to the left of the red Label3 and 8 below it, as its shadow.
    // Timer6Timer moves both by the same steps, so the offset holds.
    ui::Font shadow = titleFont;
    Label2.setBounds({503, 16, 794, 68});
    Label2.setCaption("Velmora™");
    Label2.setFont(shadow);
    ui::Font red = titleFont;
    red.color = ui::Color::rgb(255, 0, 0);
    Label3.setBounds({512, 8, 794, 68});
    Label3.setCaption("Velmora™");
    Label3.setFont(red);
    ui::Font underline = titleFont;
    underline.underline = true;
    // Underlined spaces make a plain line; the wider the label grows, the more of the line is
    // uncovered.
    Label4.setBounds({61, 15, 2, 76});
    Label4.setCaption(std::string(176, ' '));
    Label4.setFont(underline);
    Label4.setVisible(false);
    // The title and its underline are uncovered by their growing boxes.
    for (ui::Label* revealed : {&Label2, &Label3, &Label4})
        revealed->setRevealsText(true);

    Label9.setBounds({8, 90, 0, 0});
    Label9.setAutoSize(true);
    Label9.setCaption("Lädt Ressourcen...");
    Label9.setVisible(false);
    ProgressBar1.setBounds({58, 90, 794, 17});
    ProgressBar1.setRange(0, 100);
    ProgressBar1.setVisible(false);

    ui::applyDesign<ui::Label>({
        {.control = Label5,
         .place = {422, 127, 0, 0},
         .caption = "Multimedia:",
         .autoSize = true,
         .font = headingFont,
         .visible = false},
        {.control = Label6,
         .place = {422, 291, 0, 0},
         .caption = "Das Wichtigste:",
         .autoSize = true,
         .font = headingFont,
         .visible = false},
        {.control = Label7,
         .place = {422, 445, 0, 0},
         .caption = "Optionale Sachen:",
         .autoSize = true,
         .font = headingFont,
         .visible = false},
    });

    ui::applyDesign<ui::Button>({
        {.control = Button1,
         .place = {424, 158, 123, 49},
         .caption = "Video's Ansehen",
         .visible = true,
         .wordWrap = false,
         .onClick = std::bind_front(&TForm3::Button1Click, this)},
        {.control = Button3,
         .place = {424, 221, 123, 49},
         .caption = "Die Bilder Ansehen",
         .visible = true,
         .wordWrap = false,
         .onClick = std::bind_front(&TForm3::Button3Click, this)},
        {.control = Button4,
         .place = {424, 335, 123, 49},
         .caption = "Den Mod Installieren",
         .visible = true,
         .wordWrap = false,
         .onClick = std::bind_front(&TForm3::Button4Click, this)},
        {.control = Button10,
         .place = {424, 388, 123, 51},
         .caption = "Infos über den Mod/beschreibung",
         .visible = true,
         .wordWrap = true,
         .onClick = std::bind_front(&TForm3::Button10Click, this)},
        {.control = Button6,
         .place = {424, 480, 123, 45},
         .caption = "Infos Zu den Einzelnen Modteilen",
         .visible = false,
         .wordWrap = true,
         .onClick = std::bind_front(&TForm3::Button6Click, this)},
        {.control = Button2,
         .place = {424, 531, 123, 49},
         .caption = "Kompatibilität Prüfen",
         .visible = true,
         .wordWrap = false,
         .onClick = std::bind_front(&TForm3::Button2Click, this)},
        {.control = Button5,
         .place = {424, 584, 123, 49},
         .caption = "Verbesserungsvorschlag Senden (E-mail)",
         .visible = true,
         .wordWrap = true,
         .onClick = std::bind_front(&TForm3::Button5Click, this)},
        {.control = Button9,
         .place = {810, 638, 172, 80},
         .caption = "Schließen",
         .visible = false,
         .wordWrap = false,
         .onClick = std::bind_front(&TForm3::Button9Click, this)},
    });
    Button9.setAnchors({.left = false, .top = false, .right = true, .bottom = true});

    memo1.setBounds({0, 128, 401, 362});
    memo1.setEnabled(false);
    memo1.setFont({.face = "Arial Black", .pixelHeight = 15, .bold = true, .italic = true});
    memo1.setVisible(false);

    // Serves as a flag, not as a text: Timer4Timer waits until FormCreate has set the caption to
    // "1".
    Label1.setBounds({744, 537, 0, 0});
    Label1.setCaption("Label1");
    Label1.setVisible(false);

    Image1.setBounds({0, 0, pictureColumnWidth, 0});
    Image1.setAutoSize(true);
    Image1.setAlign(ui::Align::Right);
    Image1.setVisible(false);

    Panel1.setBounds({89, 533, 11, 17});
    Panel1.setBevels(ui::Bevel::None, ui::Bevel::None);
    Panel1.setVisible(false);
    Panel1.onClick = [this] { SkipVideo(); };

    onCreate = [this] { FormCreate(); };
    onCloseQuery = [this] { return closeRequested(); };
    onEscape = [this] { SkipVideo(); };
    // Pairs each timer with its handler, so that one loop can bind them. The watchdog shares
    // SkipVideo with the click on the panel and the Escape key.
    struct TimerHandler {
        ui::Timer& timer;
        void (TForm3::*tick)();
    };
    for (const TimerHandler& t : {
             TimerHandler{Timer4, &TForm3::Timer4Timer},
             TimerHandler{Timer1, &TForm3::Timer1Timer},
             TimerHandler{Timer2, &TForm3::Timer2Timer},
             TimerHandler{Timer3, &TForm3::Timer3Timer},
             TimerHandler{Timer5, &TForm3::Timer5Timer},
             TimerHandler{Timer6, &TForm3::Timer6Timer},
             TimerHandler{Timer7, &TForm3::Timer7Timer},
             TimerHandler{Timer8, &TForm3::Timer8Timer},
             TimerHandler{fadeout, &TForm3::fadeoutTimer},
             TimerHandler{fadein, &TForm3::fadeinTimer},
             TimerHandler{close1, &TForm3::close1Timer},
             TimerHandler{VideoWatchdog, &TForm3::SkipVideo},
         })
        t.timer.onTimer = std::bind_front(t.tick, this);
    // The newer fade request wins, so the two never undo each other and the launcher always ends enabled.
    fadeout.onStart = [this] { fadein.setEnabled(false); };
    fadein.onStart = [this] { fadeout.setEnabled(false); };
}

// The player belongs to the services, not to this window, and shows its video in Panel1, so it is
// closed while the panel still exists.
TForm3::~TForm3() {
    windows_.services().mediaPlayer.close();
}

void TForm3::openIntroVideo() {
    // Beside the program, whatever folder it was started in.
    const std::string path = windows_.services().applicationFolder.path() + introFile;
    // Set before the player is asked, so that introVideoOpened is the one to clear it.
    // playIntroVideo uses it to tell a video still opening from one that failed.
    videoOpening_ = true;
    windows_.services().mediaPlayer.open(path, [&app = application(), this](auto failure) {
        // The result is posted to the application, not handled inside the player's callback. It is
        // moved into the closure because the parameter ends with the callback.
        app.post([this, failure = std::move(failure)] { introVideoOpened(failure); });
    });
}

void TForm3::introVideoOpened(const std::optional<platform::VideoOpenFailure>& failure) {
    // Both flags are up to date before the message below is shown, so a playIntroVideo called
    // while it is open already sees the result.
    videoOpening_ = false;
    videoOpened_ = !failure;
    if (failure) {
        const std::string folder = windows_.services().applicationFolder.path();
        const std::string what = failure->missing ? "“ fehlt: Es wurde im Ordner „" + folder + "“ gesucht."
                                                  : "“ kann nicht abgespielt werden: " + failure->reason;
        application().dialogs().message("Das Intro-Video „" + std::string(introFile) + what +
                                        "\nDer Launcher startet ohne Video.");
    }
    // Set only when the fade to black ended before the video was open; reading it also clears it,
    // so the request is served once. A failed opening takes this way too: playIntroVideo then
    // starts Timer5, without which the intro would stand still on black.
    if (std::exchange(playWhenOpened_, false))
        playIntroVideo();
}

void TForm3::FormCreate() {
    openIntroVideo();
    const platform::ScreenSize screen = windows_.services().display.screenSize();
    switch (application().dialogs().confirm(resolutionQuestion(screen.width, screen.height),
                                            ui::ConfirmButtons::YesNo, ui::Answer::Yes)) {
    case ui::Answer::Yes:
        application().dialogs().message(resolutionConfirmed);
        Label1.setCaption("1");
        break;
    case ui::Answer::No:
        application().dialogs().message(resolutionDenied);
        Label1.setCaption("1");
        break;
    // Neither answer sets the flag, so Timer4Timer goes on waiting. Yes and No both set it and
    // differ only in their message.
    case ui::Answer::Retry:
    case ui::Answer::Closed:
        break;
    }
    // The question names the screen's true pixels; the launcher is laid out in the design's, like the
    // screen it grows to fill.
    const ui::Size again = application().screenSize();
    SavedScreenWidth = again.width;
    SavedScreenHeight = again.height;
    // Starts without width or height near the middle of the screen: 1024 by 768 gives left 448 and
    // top 384.
    setBounds({SavedScreenWidth / 2 - 64, SavedScreenHeight / 2, 0, 0});
    BackgroundRed = BackgroundGreen = BackgroundBlue = 255;
    // Timer6Timer widens both titles from these 2 pixels to 794, which takes 396 ticks.
    Label2.setWidth(2);
    Label3.setWidth(2);
}

void TForm3::Timer4Timer() {
    if (Label1.caption() != "1")
        return;
    show();
    Timer1.setEnabled(true);
    Button1.setVisible(true);
    ControlImage = ui::Picture{};
    // Button6 and Button9 are missing here because they were created invisible; Timer8Timer
    // reveals them together with these.
    for (ui::Button* b : {&Button1, &Button3, &Button2, &Button4, &Button5, &Button10})
        VanishControl(b, *ControlImage);
    Timer4.setEnabled(false);
}

void TForm3::Timer1Timer() {
    // Two pixels to the left and four wider keep the middle in place. From a left edge of 448 it
    // takes 225 ticks to reach -2; Timer2Timer does the same for the height in steps of one.
    setBounds({left() - 2, top(), width() + 4, height()});
    if (left() <= -2) {
        Timer1.setEnabled(false);
        Timer2.setEnabled(true);
    }
}

void TForm3::Timer2Timer() {
    setBounds({left(), top() - 1, width(), height() + 2});
    if (top() <= -4) {
        setBorderStyle(ui::BorderStyle::None);
        setWindowState(ui::WindowState::Maximized);
        Timer2.setEnabled(false);
        Timer3.setEnabled(true);
    }
}

void TForm3::applyBackground() {
    setColor(ui::Color::rgb(static_cast<std::uint8_t>(BackgroundRed),
                            static_cast<std::uint8_t>(BackgroundGreen),
                            static_cast<std::uint8_t>(BackgroundBlue)));
}

// The three channels start equal and move together, so the background stays grey and the handlers
// need to test only the red one.
void TForm3::addBackground(int step) {
    BackgroundRed += step;
    BackgroundGreen += step;
    BackgroundBlue += step;
}

void TForm3::Timer3Timer() {
    addBackground(-1);
    applyBackground();
    if (BackgroundRed > 0)
        return;
    // Stopped at 0: one more tick would make the channels -1, which the casts in applyBackground
    // turn into 255, a white flash.
    Timer3.setEnabled(false);
    // The saved height gives the left edge and the saved width the top, as the launcher has always done.
    Panel1.setBounds({SavedScreenHeight / 2, SavedScreenWidth / 2 - 400, 640, 480});
    Panel1.setVisible(true);
    playIntroVideo();
}

void TForm3::playIntroVideo() {
    // The fade was quicker than the opening: the wish is noted, and introVideoOpened calls this
    // method again.
    if (videoOpening_) {
        playWhenOpened_ = true;
        return;
    }
    platform::MediaPlayer& player = windows_.services().mediaPlayer;
    const ui::Size area = Panel1.systemWindowSize();
    // After a failed opening the player is not asked at all. The end of the video is handed to the
    // application, which then calls MediaPlayer1Notify.
    videoPlaying_ = videoOpened_ && player.play(Panel1.systemWindow(), area.width, area.height, [this] {
        application().deliverInput([this] { MediaPlayer1Notify(); });
    });
    if (!videoPlaying_) {
        // No video to wait for: the intro goes on after its dark phase.
        Timer5.setEnabled(true);
        return;
    }
    const auto length = player.lengthMs();
    // Should no notice of the end arrive, the watchdog ends the video: a margin after its length,
    // or after a fixed time where the length is unknown.
    VideoWatchdog.setInterval(length ? *length + videoMarginMs : videoUnknownLengthMs);
    VideoWatchdog.setEnabled(true);
}

void TForm3::MediaPlayer1Notify() {
    // A notice can still arrive after a skip or the watchdog has ended the video; the flag lets
    // only the first of them through.
    if (videoPlaying_)
        endIntroVideo();
}

void TForm3::SkipVideo() {
    if (videoPlaying_)
        endIntroVideo();
}

void TForm3::endIntroVideo() {
    // Cleared first, so that a notice arriving because of the close finds nothing left to end.
    videoPlaying_ = false;
    VideoWatchdog.setEnabled(false);
    windows_.services().mediaPlayer.close();
    Timer5.setEnabled(true);
}

void TForm3::Timer5Timer() {
    Panel1.setVisible(false);
    applyBackground();
    // The step follows the painting, so 255 ticks show the values 0 to 254, and the count then
    // stands at 255.
    addBackground(1);
    if (BackgroundRed >= 255) {
        Timer6.setEnabled(true);
        Timer5.setEnabled(false);
    }
}

void TForm3::Timer6Timer() {
    ControlImage = ui::Picture{};
    for (ui::Label* title : {&Label2, &Label3})
        title->setBounds({title->left() - 1, title->top(), title->width() + 2, title->height()});
    if (Label2.width() >= 794) {
        Timer6.setEnabled(false);
        Timer7.setEnabled(true);
    }
}

void TForm3::Timer7Timer() {
    ProgressBar1.setVisible(true);
    Label4.setVisible(true);
    Label9.setVisible(true);
    Label4.setBounds({Label2.left(), Label4.top(), Label4.width() + 1, Label4.height()});
    ProgressBar1.setLeft(Label2.left());
    // A width of 350 gives 50. The bar reaches 100 at 700, before the underline itself is done at
    // 794.
    ProgressBar1.setPosition(Label4.width() / 7);
    if (Label4.width() < 794)
        return;
    for (ui::Label* title : {&Label2, &Label3}) {
        ui::Font italic = title->font();
        italic.bold = true;
        italic.italic = true;
        title->setFont(italic);
    }
    // Both titles get 10 pixels more than before for the slanted letters. Timer8Timer takes this
    // width as its goal.
    Label3.setWidth(804);
    Label2.setWidth(Label3.width());
    Timer7.setEnabled(false);
    Timer8.setEnabled(true);
}

void TForm3::Timer8Timer() {
    Label4.setWidth(Label4.width() + 2);
    // Tested for equality, so the distance must be even: from 794 to 804 in steps of 2 takes 5
    // ticks, while an odd distance would be stepped over. The timer stays on during the reveal
    // below; a tick handled meanwhile makes the underline wider than Label2 and returns here, so
    // the reveal does not begin twice.
    if (Label4.width() != Label2.width())
        return;
    Label9.setCaption("FERTIG");
    Label5.setVisible(true);
    Label6.setVisible(true);
    Label7.setVisible(true);
    for (ui::Button* b : {&Button1, &Button3, &Button2, &Button4, &Button5, &Button6, &Button9, &Button10}) {
        RevealControl(b, ControlImage);
        application().pause(revealPauseMs);
    }
    RevealControl(&memo1, ControlImage);
    // The pauses add up to 8.5 seconds; only then does the slideshow start.
    for (std::size_t i = 0; i < std::size(greetingLines); ++i) {
        memo1.addLine(greetingLines[i]);
        if (greetingPausesMs[i] > 0)
            application().pause(greetingPausesMs[i]);
    }
    windows_.slideshow().startSlideshow();
    Timer8.setEnabled(false);
    // From here on closeRequested shrinks the window first; until now a request to close ended the
    // program at once.
    introFinished_ = true;
}

void TForm3::Button1Click() {
    windows_.reach<TForm6>().show();
    windows_.reach<TForm6>().Navigate(windowset::videoPageAddress);
    // The launcher is not closed when a button opens another window; it only fades and stays
    // behind it.
    fadeout.setEnabled(true);
}

void TForm3::Button3Click() {
    windows_.gallery().show();
    fadeout.setEnabled(true);
}

void TForm3::Button4Click() {
    windows_.installationChoice().show();
    fadeout.setEnabled(true);
}

void TForm3::Button10Click() {
    fadeout.setEnabled(true);
    windows_.description().show();
}

void TForm3::Button6Click() {
    windows_.scriptExplanations().show();
    fadeout.setEnabled(true);
}

void TForm3::Button2Click() {
    windows_.compatibilityCheck().show();
    fadeout.setEnabled(true);
}

void TForm3::Button5Click() {
    windows_.reach<TForm6>().show();
    fadeout.setEnabled(true);
    windows_.reach<TForm6>().Navigate(windowset::feedbackPageAddress);
}

void TForm3::Button9Click() {
    close1.setEnabled(true);
}

void TForm3::fadeoutTimer() {
    setAlphaBlendValue(alphaBlendValue() - 1);
    // Takes no clicks during the fade. From 255 it takes 156 ticks to reach 99, the first value
    // below 100, and the window is enabled again.
    setEnabled(false);
    if (alphaBlendValue() < 100) {
        fadeout.setEnabled(false);
        setEnabled(true);
    }
}

void TForm3::fadeinTimer() {
    // The limit keeps a fade that starts at 255 from passing it, so the equality test below is met
    // and the window enabled again.
    setAlphaBlendValue(std::min(alphaBlendValue() + 1, 255));
    setEnabled(false);
    if (alphaBlendValue() == 255) {
        fadein.setEnabled(false);
        setEnabled(true);
    }
}

void TForm3::close1Timer() {
    setWindowState(ui::WindowState::Normal);
    // One pixel in and two smaller keep the middle in place. The limit turns a height of 1 into 0,
    // not -1, and the height alone decides when the shrinking ends.
    setBounds({left() + 1, top() + 1, std::max(width() - 2, 0), std::max(height() - 2, 0)});
    if (height() > 0)
        return;
    close1.setEnabled(false);
    close();
    // The program runs on until this box is closed, which terminates it.
    windows_.reach<TAboutBox>().show();
}

bool TForm3::closeRequested() {
    if (introFinished_)
        Button9Click();
    else
        application().terminate();
    // False in both cases: the closing is left to close1Timer or to terminate.
    return false;
}

} // namespace velmora::launcher
