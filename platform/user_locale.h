#pragma once
// The user's regional settings, as far as the program writes numbers for the player.

#include <string>

namespace velmora::platform {

class UserLocale {
public:
    virtual ~UserLocale() = default;
    // The decimal separator of the user's locale, UTF-8: "," on a German system.
    virtual std::string decimalSeparator() const = 0;
};

} // namespace velmora::platform
