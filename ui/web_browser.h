#pragma once

#include "ui/browser_port.h"
#include "ui/control.h"
#include "ui/peer_factory.h"

#include <string>

namespace velmora::ui {

// An embedded web browser. Where the system cannot make one (no browser engine, or no native side at
// all), it is unavailable and its window must show the address some other way.
class WebBrowser : public Control {
public:
    WebBrowser(Control& parent, std::string name)
        : Control(&parent, std::move(name)) {}

    bool available() const { return port_ && available_; }
    // The address last navigated to.
    const std::string& address() const { return address_; }
    void navigate(std::string address) {
        address_ = std::move(address);
        if (available())
            port_->navigate(address_);
    }

    // The native side could not make the browser control.
    void unavailableByPeer() { available_ = false; }

protected:
    void createPeer(PeerFactory& factory) override {
        port_ = attachPeer(factory.makePeer(*this));
        // A page asked for before the window was first shown is loaded now.
        if (!address_.empty() && available())
            port_->navigate(address_);
    }

private:
    BrowserPort* port_ = nullptr;
    bool available_ = true;
    std::string address_;
};

} // namespace velmora::ui
