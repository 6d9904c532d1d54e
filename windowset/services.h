#pragma once

namespace velmora::platform {
class ApplicationFolder;
class SecurityTokens;
class FileSystem;
class TextEncoding;
class Shell;
class Processes;
class TextOrder;
} // namespace velmora::platform
namespace velmora::ui {
class FileDialogs;
}

namespace velmora::windowset {

// The operating-system services the windows use, owned by the program's entry point (or a test).
struct Services {
    platform::SecurityTokens& tokens;
    platform::ApplicationFolder& applicationFolder;
    platform::FileSystem& fileSystem;
    platform::TextEncoding& textEncoding;
    platform::Shell& shell;
    platform::Processes& processes;
    platform::TextOrder& textOrder;
    ui::FileDialogs& fileDialogs;
};

} // namespace velmora::windowset
