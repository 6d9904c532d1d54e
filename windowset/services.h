#pragma once

namespace velmora::platform {
class ApplicationFolder;
class FileSystem;
class SecurityTokens;
class Registry;
class SystemInformation;
class Display;
class Processor;
class UserLocale;
} // namespace velmora::platform
namespace velmora::ui {
class PictureFiles;
}

namespace velmora::ui {
class PictureResources;
}

namespace velmora::windowset {

// The operating-system services the windows use, owned by the program's entry point (or a test).
struct Services {
    platform::SecurityTokens& tokens;
    platform::ApplicationFolder& applicationFolder;
    platform::FileSystem& fileSystem;
    ui::PictureFiles& pictureFiles;
    // What the compatibility check reads of the computer, and the program's built-in pictures.
    platform::Registry& registry;
    platform::SystemInformation& system;
    platform::Display& display;
    platform::Processor& processor;
    platform::UserLocale& locale;
    ui::PictureResources& pictureResources;
};

} // namespace velmora::windowset
