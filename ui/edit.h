#pragma once

#include "ui/control.h"
#include "ui/peer_factory.h"

#include <functional>

namespace velmora::ui {

// A one-line text field.
class Edit : public Control {
public:
    Edit(Control& parent, std::string name)
        : Control(&parent, std::move(name)) {}

    bool focusable() const override { return true; }

    std::function<void()> onChange;

    // The player typed in the native field: the model follows without echoing it back, then the change
    // handler runs.
    void textEditedByPlayer(std::string text);

protected:
    void createPeer(PeerFactory& factory) override { attachPeer(factory.makePeer(*this)); }
};

} // namespace velmora::ui
