#pragma once

#include "ui/control.h"
#include "ui/peer_factory.h"

#include <functional>

namespace velmora::ui {

// A number field with up and down arrows, kept between its lowest and highest value.
class SpinEdit : public Control {
public:
    SpinEdit(Control& parent, std::string name, int value, int minValue, int maxValue);

    int value() const { return value_; }
    int minValue() const { return minValue_; }
    int maxValue() const { return maxValue_; }
    // Stores the value clamped to the range; a change of the stored value runs the change handler, also
    // when the program made it.
    void setValue(int value);

    bool focusable() const override { return true; }

    std::function<void()> onChange;

    // The player typed or stepped a value in the native field.
    void valueEditedByPlayer(int value);

protected:
    void createPeer(PeerFactory& factory) override { attachPeer(factory.makePeer(*this)); }

private:
    int value_;
    int minValue_;
    int maxValue_;
};

} // namespace velmora::ui
