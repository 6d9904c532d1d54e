#pragma once

#include "platform/media_player.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/memo.h"
#include "ui/panel.h"
#include "ui/picture.h"
#include "ui/progress_bar.h"
#include "ui/timer.h"
#include "ui/window.h"
#include "windowset/intro_start.h"
#include "windowset/picture_column.h"
#include "windowset/return_to_launcher.h"

#include <optional>
#include <string>

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::launcher {

// The launcher main window. Its intro starts when the terms window enables Timer4: the window grows from
// a point to the full screen, darkens, plays the intro video, brightens, unfolds the title and reveals the
// menu. The menu buttons open the other windows and fade the launcher out; returning windows fade it in.
class TForm3 : public ui::Window,
               public windowset::ReturnToLauncher,
               public windowset::PictureColumn,
               public windowset::IntroStart {
public:
    // The name the window set knows it by.
    static constexpr const char* instance = "Form3";

    explicit TForm3(windowset::WindowSet& windows);
    // Waits for an opening of the video under way, which would hand its result to this window.
    ~TForm3() override;

    void startIntro() override { Timer4.setEnabled(true); }
    void fadeLauncherIn() override { fadein.setEnabled(true); }
    void bringLauncherBack() override {
        show();
        fadein.setEnabled(true);
    }
    ui::Image& pictureColumn() override { return Image1; }
    ui::Size pictureBox() override { return {pictureColumnWidth, Image1.height()}; }
    static constexpr int pictureColumnWidth = 142;

    ui::Label Label2{*this, "Label2"};
    ui::Label Label3{*this, "Label3"};
    ui::Label Label4{*this, "Label4"};
    ui::Label Label9{*this, "Label9"};
    ui::ProgressBar ProgressBar1{*this, "ProgressBar1"};
    ui::Label Label5{*this, "Label5"};
    ui::Button Button1{*this, "Button1"};
    ui::Button Button3{*this, "Button3"};
    ui::Label Label6{*this, "Label6"};
    ui::Button Button4{*this, "Button4"};
    ui::Button Button10{*this, "Button10"};
    ui::Label Label7{*this, "Label7"};
    ui::Button Button6{*this, "Button6"};
    ui::Button Button2{*this, "Button2"};
    ui::Button Button5{*this, "Button5"};
    ui::Button Button9{*this, "Button9"};
    ui::Memo memo1{*this, "memo1"};
    ui::Label Label1{*this, "Label1"};
    ui::Image Image1{*this, "Image1"};
    ui::Panel Panel1{*this, "Panel1"};

    ui::Timer Timer4{*this, "Timer4", 1000, false};
    ui::Timer Timer1{*this, "Timer1", 1, false};
    ui::Timer Timer2{*this, "Timer2", 1, false};
    ui::Timer Timer3{*this, "Timer3", 1, false};
    ui::Timer Timer5{*this, "Timer5", 1, false};
    ui::Timer Timer6{*this, "Timer6", 1, false};
    ui::Timer Timer7{*this, "Timer7", 1, false};
    ui::Timer Timer8{*this, "Timer8", 1, false};
    ui::Timer fadeout{*this, "fadeout", 1, false};
    ui::Timer fadein{*this, "fadein", 1, false};
    ui::Timer close1{*this, "close1", 1, false};
    // Goes on with the intro when the video never reports its end.
    ui::Timer VideoWatchdog{*this, "VideoWatchdog", 1, false};

    int SavedScreenWidth = 0;
    int SavedScreenHeight = 0;
    int BackgroundRed = 255;
    int BackgroundGreen = 255;
    int BackgroundBlue = 255;
    std::optional<ui::Picture> ControlImage;

    void FormCreate();
    void Timer4Timer();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void MediaPlayer1Notify();
    void Timer5Timer();
    void Timer6Timer();
    void Timer7Timer();
    void Timer8Timer();

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button9Click();
    void Button10Click();
    void fadeoutTimer();
    void fadeinTimer();
    void close1Timer();

    // A click on the video or Esc while it plays: the intro goes on as at the video's end.
    void SkipVideo();
    bool videoPlaying() const { return videoPlaying_; }
    bool introFinished() const { return introFinished_; }

private:
    void openIntroVideo();
    void introVideoOpened(const std::optional<platform::VideoOpenFailure>& failure);
    void playIntroVideo();
    void endIntroVideo();
    void applyBackground();
    void addBackground(int step);
    // The player closes the launcher through the window system.
    bool closeRequested();

    windowset::WindowSet& windows_;
    bool videoOpened_ = false;
    // The video opens on the player's thread from start-up on; the intro that reaches it first waits.
    bool videoOpening_ = false;
    bool playWhenOpened_ = false;
    bool videoPlaying_ = false;
    bool introFinished_ = false;
};

// The texts of the intro.
std::string resolutionQuestion(int width, int height);
inline constexpr const char* resolutionConfirmed = "Ich wusste das ich recht Hab, jetzt gehts los!";
inline constexpr const char* resolutionDenied = "Lüg mich nicht an!";
inline constexpr const char* introFile = "intro.wmv";

// How long the intro may stay on its video beyond the video's length, and how long at most when the
// length is not known, before it goes on by itself.
inline constexpr int videoMarginMs = 5000;
inline constexpr int videoUnknownLengthMs = 120000;

} // namespace velmora::launcher
