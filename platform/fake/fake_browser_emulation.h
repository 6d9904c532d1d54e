#pragma once

#include "platform/browser_emulation.h"

namespace velmora::platform {

class FakeBrowserEmulation final : public BrowserEmulation {
public:
    void requestCurrentMode() override { ++requests_; }
    int requests() const { return requests_; }

private:
    int requests_ = 0;
};

} // namespace velmora::platform
