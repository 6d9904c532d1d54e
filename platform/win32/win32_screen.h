#pragma once

#include "platform/screen.h"

namespace velmora::platform {

class Win32Screen final : public Screen {
public:
    ScreenSize size() const override;
};

} // namespace velmora::platform
