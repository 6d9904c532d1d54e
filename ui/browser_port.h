#pragma once

#include "ui/peer.h"

#include <string>

namespace velmora::ui {

// The operations of an embedded web browser beyond its properties.
class BrowserPort : public ControlPeer {
public:
    // Starts loading the address and returns at once.
    virtual void navigate(const std::string& address) = 0;
};

} // namespace velmora::ui
