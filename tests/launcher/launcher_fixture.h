#pragma once
// The window set with recording peers, past the terms window: the launcher's intro has begun.

#include "app/ok_help_right_dlg.h"
#include "launcher/form3.h"
#include "tests/support/window_set_fixture.h"
#include "ui/fake/recording_peer_factory.h"

#include <map>
#include <string>

namespace velmora::testing {

struct LauncherFixture : WindowSetFixture {
    explicit LauncherFixture(platform::ScreenSize size = {1024, 768}) {
        display.size = size;
        windows.setPeerFactory(&peers);
    }

    launcher::TForm3& launcher() { return windows.reach<launcher::TForm3>(); }

    // Starts up, answers the resolution question and accepts the terms.
    void acceptTerms(ui::Answer resolution = ui::Answer::Yes) {
        startUp(resolution);
        accept();
    }
    void accept() {
        windows.reach<app::TOKHelpRightDlg>().CheckBox1.click();
        windows.reach<app::TOKHelpRightDlg>().OKBtn.click();
    }

    // Counts the ticks of a timer from now on.
    void countTicks(ui::Timer& timer) {
        auto tick = timer.onTimer;
        timer.onTimer = [this, &timer, tick] {
            ++ticks[timer.name()];
            tick();
        };
    }

    // Runs the clock until the condition holds; the intro's longest stretch fits easily in the limit.
    bool runUntil(const std::function<bool()>& done) { return clock.advanceUntil(done, 600'000); }

    // The whole intro, the video ending by itself.
    void runIntro() {
        acceptTerms();
        runUntil([this] { return mediaPlayer.playing(); });
        mediaPlayer.finish();
        runUntil([this] { return launcher().introFinished(); });
    }

    ui::RecordingPeerFactory peers;
    std::map<std::string, int> ticks;
};

} // namespace velmora::testing
