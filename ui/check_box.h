#pragma once

#include "ui/control.h"
#include "ui/peer_factory.h"

#include <functional>

namespace velmora::ui {

class CheckBox : public Control {
public:
    CheckBox(Control& parent, std::string name);

    const std::string& caption() const { return text(); }
    void setCaption(std::string caption) { setText(std::move(caption)); }

    bool checked() const { return checked_; }
    // Setting the state from code is not a click: no handler runs.
    void setChecked(bool checked);

    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);

    bool focusable() const override { return true; }

    std::function<void()> onClick;

    // The player clicks the box: it toggles, then the handler runs, if the box is visible and enabled.
    void click();

protected:
    void createPeer(PeerFactory& factory) override { attachPeer(factory.makePeer(*this)); }

private:
    bool checked_ = false;
    bool wordWrap_ = false;
};

} // namespace velmora::ui
