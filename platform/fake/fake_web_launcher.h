#pragma once
// Keeps the addresses the program handed to the default browser.

#include "platform/web_launcher.h"

#include <string>
#include <vector>

namespace velmora::platform {

class FakeWebLauncher final : public WebLauncher {
public:
    bool open(const std::string& address) override {
        opened_.push_back(address);
        return accepts;
    }
    const std::vector<std::string>& opened() const { return opened_; }
    bool accepts = true;

private:
    std::vector<std::string> opened_;
};

} // namespace velmora::platform
