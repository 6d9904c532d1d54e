#pragma once

#include "ui/control.h"
#include "ui/peer_factory.h"
#include "ui/shortcut.h"

#include <functional>
#include <vector>

namespace velmora::ui {

class MainMenu;

// One item of a window's main menu. Its shortcut acts while the item is enabled, also while it is
// hidden: a menu of hidden items shows nothing and serves as the window's keyboard commands.
class MenuItem : public Control {
public:
    MenuItem(MainMenu& menu, std::string name, std::string caption, ShortCut shortCut);

    const std::string& caption() const { return text(); }
    const ShortCut& shortCut() const { return shortCut_; }

    std::function<void()> onClick;

    // The player chose the item or pressed its shortcut: the handler runs if the item is enabled and its
    // window takes input.
    void click();

protected:
    void createPeer(PeerFactory& factory) override { attachPeer(factory.makePeer(*this)); }

private:
    ShortCut shortCut_;
};

// The menu bar of a window; the window asks it for the item of a shortcut whatever control has the
// focus.
class MainMenu : public Control {
public:
    MainMenu(Window& window, std::string name);

    const std::vector<MenuItem*>& items() const { return items_; }
    // The item with this shortcut, if any.
    MenuItem* itemFor(const ShortCut& pressed) const;

protected:
    void createPeer(PeerFactory& factory) override { attachPeer(factory.makePeer(*this)); }

private:
    friend class MenuItem;
    std::vector<MenuItem*> items_;
};

} // namespace velmora::ui
