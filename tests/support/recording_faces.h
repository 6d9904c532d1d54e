#pragma once
// Stand-ins for the faces of other windows, for a test that must see what the window under test asks of
// them (put in place with WindowSet::standIn).

#include "windowset/help_dialog.h"
#include "windowset/mini_browser.h"
#include "windowset/return_to_launcher.h"
#include "windowset/slideshow.h"
#include "windowset/window_set.h"

#include <string>
#include <vector>

namespace velmora::testing {

struct RecordingLauncher final : windowset::ReturnToLauncher {
    void fadeLauncherIn() override { ++fadesIn; }
    void bringLauncherBack() override { ++bringsBack; }
    int fadesIn = 0;
    int bringsBack = 0;
};

struct RecordingSlideshow final : windowset::Slideshow {
    void startSlideshow() override { running = true; }
    void pauseSlideshow() override { running = false; }
    bool running = false;
};

struct RecordingMiniBrowser final : windowset::MiniBrowser {
    void openPage(const std::string& address) override { pages.push_back(address); }
    std::vector<std::string> pages;
};

struct RecordingHelpDialog final : windowset::HelpDialog {
    void showHelp() override { shown = true; }
    bool helpShown() const override { return shown; }
    bool shown = false;
};

// One of each, for the window set's stand-ins; the launcher's picture column stays the real one.
struct RecordingFaces {
    windowset::FaceStandIns standIns() {
        return {.returnToLauncher = &launcher,
                .miniBrowser = &browser,
                .slideshow = &slideshow,
                .helpDialog = &help};
    }
    RecordingLauncher launcher;
    RecordingMiniBrowser browser;
    RecordingSlideshow slideshow;
    RecordingHelpDialog help;
};

} // namespace velmora::testing
