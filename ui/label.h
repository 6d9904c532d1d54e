#pragma once

#include "ui/control.h"
#include "ui/peer_factory.h"

#include <functional>

namespace velmora::ui {

// Text drawn by its parent with a transparent background; labels may overlap other controls.
class Label : public Control {
public:
    Label(Control& parent, std::string name)
        : Control(&parent, std::move(name)) {}

    const std::string& caption() const { return text(); }
    void setCaption(std::string caption) { setText(std::move(caption)); }

    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on) {
        wordWrap_ = on;
        notify(Property::Text);
    }
    // The native side sizes the label to its text whenever the text or the font changes.
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on) {
        autoSize_ = on;
        notify(Property::Text);
    }
    void autoSizedByPeer(Size size) { setBounds({left(), top(), size.width, size.height}); }
    // A box that grows over its text to reveal it (a title's entrance): the text is drawn at its designed
    // size however much of it shows, never fitted to the box.
    bool revealsText() const { return revealsText_; }
    void setRevealsText(bool on) { revealsText_ = on; }

    std::function<void()> onClick;

    // The player clicked the label: the handler runs if the label is visible and enabled.
    void click();

protected:
    void createPeer(PeerFactory& factory) override { attachPeer(factory.makePeer(*this)); }

private:
    bool wordWrap_ = false;
    bool autoSize_ = false;
    bool revealsText_ = false;
};

} // namespace velmora::ui
