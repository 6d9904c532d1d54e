#pragma once

namespace velmora::platform {
class ApplicationFolder;
class SecurityTokens;
} // namespace velmora::platform

namespace velmora::windowset {

// The operating-system services the windows use, owned by the program's entry point (or a test).
struct Services {
    platform::SecurityTokens& tokens;
    platform::ApplicationFolder& applicationFolder;
};

} // namespace velmora::windowset
