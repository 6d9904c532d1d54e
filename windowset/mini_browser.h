#pragma once

#include <string>

namespace velmora::windowset {

// The launcher's mini browser, for windows that open a web page in it. The mini browser implements it.
class MiniBrowser {
public:
    // Shows the mini browser and sends it to the address.
    virtual void openPage(const std::string& address) = 0;

protected:
    ~MiniBrowser() = default;
};

} // namespace velmora::windowset
