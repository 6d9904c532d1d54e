/*
 * Presents a Button as a native push button whose default and word-wrap styles are read from the
 * model at creation; a later Style change goes to applyWordWrap, other changes to ChildWindowPeer.
 */
#pragma once

#include "ui/button.h"
#include "ui/win32/clickable_peer.h"

namespace velmora::ui::win32 {

class ButtonPeer final : public ClickablePeer<Button> {
public:
    ButtonPeer(Button& button, GdiCache& gdi)
        : ClickablePeer(button, gdi,
                        static_cast<DWORD>(button.isDefault() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) |
                            (button.wordWrap() ? BS_MULTILINE : 0),
                        buttonEdges) {}

    void propertyChanged(Property what) override {
        if (what == Property::Style)
            applyWordWrap();
        else
            ChildWindowPeer::propertyChanged(what);
    }
};

} // namespace velmora::ui::win32
