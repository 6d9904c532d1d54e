#pragma once
// The user's regional settings as Windows keeps them.

#include "platform/user_locale.h"

namespace velmora::platform {

class Win32UserLocale final : public UserLocale {
public:
    // Throws std::system_error when the system cannot tell it.
    std::string decimalSeparator() const override;
};

} // namespace velmora::platform
