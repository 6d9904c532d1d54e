#pragma once

namespace velmora::platform {
class SecurityTokens;
}

namespace velmora::app {

// Whether the running program belongs to the built-in Administrators group (S-1-5-32-544). A group entry
// present for deny only counts too: an administrator without elevation passes.
bool IsAdministrator(platform::SecurityTokens& tokens);

} // namespace velmora::app
