#pragma once

namespace velmora::platform {
class ApplicationFolder;
class SecurityTokens;
class Screen;
class WebLauncher;
class MediaPlayer;
class BrowserEmulation;
} // namespace velmora::platform

namespace velmora::ui {
class PictureFiles;
}

namespace velmora::windowset {

// The operating-system services the windows use, owned by the program's entry point (or a test).
struct Services {
    platform::SecurityTokens& tokens;
    platform::ApplicationFolder& applicationFolder;
    platform::Screen& screen;
    platform::WebLauncher& webLauncher;
    platform::MediaPlayer& mediaPlayer;
    platform::BrowserEmulation& browserEmulation;
    ui::PictureFiles& pictureFiles;
};

} // namespace velmora::windowset
