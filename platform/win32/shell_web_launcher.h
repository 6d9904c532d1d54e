#pragma once
// Opens an address with whatever program the system has for it: the player's default browser.

#include "platform/web_launcher.h"

namespace velmora::platform {

class ShellWebLauncher final : public WebLauncher {
public:
    bool open(const std::string& address) override;
};

} // namespace velmora::platform
