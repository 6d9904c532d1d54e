#pragma once
// Regional settings that are whatever the test sets.

#include "platform/user_locale.h"

#include <string>

namespace velmora::platform {

class FakeUserLocale final : public UserLocale {
public:
    std::string separator = ",";

    std::string decimalSeparator() const override { return separator; }
};

} // namespace velmora::platform
