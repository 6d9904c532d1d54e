#pragma once

namespace velmora::platform {
class ApplicationFolder;
class SecurityTokens;
class FileSystem;
class TextEncoding;
class Shell;
class Processes;
class TextOrder;
class Registry;
class SystemInformation;
class Display;
class Processor;
class UserLocale;
class WebLauncher;
class MediaPlayer;
class BrowserEmulation;
} // namespace velmora::platform

namespace velmora::ui {
class FileDialogs;
class PictureFiles;
class PictureWorkers;
class FileWorkers;
class PictureResources;
} // namespace velmora::ui

namespace velmora::windowset {

// The operating-system services the windows use, owned by the program's entry point (or a test).
struct Services {
    platform::SecurityTokens& tokens;
    platform::ApplicationFolder& applicationFolder;
    // Files, programs and texts, for the installation and the pictures.
    platform::FileSystem& fileSystem;
    ui::PictureFiles& pictureFiles;
    // The workers that decode the slideshow's and the gallery's pictures off the window thread.
    ui::PictureWorkers& pictureWorkers;
    platform::TextEncoding& textEncoding;
    platform::Shell& shell;
    platform::Processes& processes;
    platform::TextOrder& textOrder;
    ui::FileDialogs& fileDialogs;
    // What the compatibility check reads of the computer, and the program's built-in pictures.
    platform::Registry& registry;
    platform::SystemInformation& system;
    platform::Display& display;
    platform::Processor& processor;
    platform::UserLocale& locale;
    ui::PictureResources& pictureResources;
    // The default browser, the intro's player and the embedded browser's mode.
    platform::WebLauncher& webLauncher;
    platform::MediaPlayer& mediaPlayer;
    platform::BrowserEmulation& browserEmulation;
    // The installation dialog's file work off the window thread.
    ui::FileWorkers& fileWorkers;
};

} // namespace velmora::windowset
