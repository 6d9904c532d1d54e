#pragma once
// Hands a web address to the player's default browser, outside the program.

#include <string>

namespace velmora::platform {

class WebLauncher {
public:
    virtual ~WebLauncher() = default;
    // Returns whether the system accepted the address; the browser then opens on its own.
    virtual bool open(const std::string& address) = 0;
};

} // namespace velmora::platform
