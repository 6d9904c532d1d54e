#pragma once

#include "ui/memo.h"

namespace velmora::ui {

// A text box of the system's rich-text kind: the same lines, scroll bars and editing as a memo, shown by
// the rich-text control.
class RichEdit : public Memo {
public:
    RichEdit(Control& parent, std::string name)
        : Memo(parent, std::move(name)) {}

protected:
    void createPeer(PeerFactory& factory) override { attachPeer(factory.makePeer(*this)); }
};

} // namespace velmora::ui
