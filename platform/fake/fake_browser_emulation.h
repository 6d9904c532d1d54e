#pragma once

#include "platform/browser_emulation.h"

namespace velmora::platform {

class FakeBrowserEmulation final : public BrowserEmulation {
public:
    ModeOutcome requestCurrentMode() override {
        ++requests_;
        return answer;
    }
    int requests() const { return requests_; }

    ModeOutcome answer{ModeRequest::written, {}};

private:
    int requests_ = 0;
};

} // namespace velmora::platform
