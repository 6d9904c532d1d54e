#pragma once

#include "ui/control.h"
#include "ui/peer_factory.h"

#include <functional>

namespace velmora::ui {

class Button : public Control {
public:
    Button(Control& parent, std::string name);

    const std::string& caption() const { return text(); }
    void setCaption(std::string caption) { setText(std::move(caption)); }

    // Enter presses the default button, Esc the cancel button, unless another control keeps the key.
    void setDefault(bool on);
    bool isDefault() const;
    void setCancel(bool on);

    // A caption too long for one line wraps onto the next.
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on) {
        wordWrap_ = on;
        notify(Property::Style);
    }

    bool focusable() const override { return true; }

    std::function<void()> onClick;

    // The player presses the button: the handler runs if the button is visible and enabled.
    void click();

protected:
    void createPeer(PeerFactory& factory) override { attachPeer(factory.makePeer(*this)); }

private:
    bool wordWrap_ = false;
};

} // namespace velmora::ui
