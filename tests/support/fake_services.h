#pragma once
// Every platform service as a fake, for a window set in a test.

#include "platform/fake/fake_application_folder.h"
#include "platform/fake/fake_browser_emulation.h"
#include "platform/fake/fake_media_player.h"
#include "platform/fake/fake_screen.h"
#include "platform/fake/fake_security_tokens.h"
#include "platform/fake/fake_web_launcher.h"
#include "ui/fake/fake_picture_files.h"
#include "windowset/services.h"

namespace velmora::testing {

// A token of an elevated administrator: the Administrators group enabled.
inline platform::FakeTokenSetup administratorToken() {
    platform::FakeTokenSetup setup;
    setup.groups = {{{{0, 0, 0, 0, 0, 1}, {0}}, 7}, {{{0, 0, 0, 0, 0, 5}, {32, 544}}, 0xF}};
    return setup;
}

// The length the fake player gives the intro video.
inline constexpr int introLengthMs = 4000;

struct FakeServices {
    explicit FakeServices(platform::FakeTokenSetup token = administratorToken())
        : tokens(std::move(token)) {
        mediaPlayer.add("intro.wmv", introLengthMs);
    }

    windowset::Services services() {
        return {tokens, folder, screen, webLauncher, mediaPlayer, browserEmulation, pictureFiles};
    }

    platform::FakeSecurityTokens tokens;
    platform::FakeApplicationFolder folder;
    platform::FakeScreen screen;
    platform::FakeWebLauncher webLauncher;
    platform::FakeMediaPlayer mediaPlayer;
    platform::FakeBrowserEmulation browserEmulation;
    ui::FakePictureFiles pictureFiles;
};

} // namespace velmora::testing
