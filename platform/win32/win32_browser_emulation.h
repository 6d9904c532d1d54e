#pragma once
// The browser-emulation feature value: per user, for this executable's file name, the IE 11 mode.

#include "platform/browser_emulation.h"

namespace velmora::platform {

class Win32BrowserEmulation final : public BrowserEmulation {
public:
    void requestCurrentMode() override;
};

} // namespace velmora::platform
