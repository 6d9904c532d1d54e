#pragma once
// The user's locale order with letter case ignored, as the system's sorted list box compares its lines.

#include "platform/text_order.h"

namespace velmora::platform {

class Win32TextOrder final : public TextOrder {
public:
    int compare(std::string_view a, std::string_view b) override;
};

} // namespace velmora::platform
