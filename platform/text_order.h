#pragma once
// The order in which the system's sorted lists keep text: the user's locale, letter case ignored.

#include <string_view>

namespace velmora::platform {

class TextOrder {
public:
    virtual ~TextOrder() = default;
    // Negative, zero or positive as `a` comes before, with or after `b`; both UTF-8.
    virtual int compare(std::string_view a, std::string_view b) = 0;
};

} // namespace velmora::platform
