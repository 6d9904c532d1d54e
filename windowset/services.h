#pragma once

namespace velmora::platform {
class ApplicationFolder;
class FileSystem;
class SecurityTokens;
} // namespace velmora::platform
namespace velmora::ui {
class PictureFiles;
}

namespace velmora::windowset {

// The operating-system services the windows use, owned by the program's entry point (or a test).
struct Services {
    platform::SecurityTokens& tokens;
    platform::ApplicationFolder& applicationFolder;
    platform::FileSystem& fileSystem;
    ui::PictureFiles& pictureFiles;
};

} // namespace velmora::windowset
