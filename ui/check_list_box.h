#pragma once

#include "ui/list_box.h"

namespace velmora::ui {

// A list whose lines each carry a check mark. Marks set by code run no handler; only the player's toggle
// runs the click-check handler.
class CheckListBox : public ListBox {
public:
    CheckListBox(Control& parent, std::string name)
        : ListBox(parent, std::move(name)) {}

    bool checked(int index) const;
    void setChecked(int index, bool on);

    std::function<void()> onClickCheck;

    // The player toggled the mark of a line (a click on the box, or the space bar).
    void toggleByPlayer(int index);

protected:
    void createPeer(PeerFactory& factory) override { attachPeer(factory.makePeer(*this)); }
    void itemInserted(int index) override;
    void itemsCleared() override { checks_.clear(); }

private:
    std::vector<bool> checks_;
};

} // namespace velmora::ui
