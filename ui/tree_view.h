#pragma once

#include "ui/control.h"
#include "ui/peer_factory.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora::ui {

// A tree of text items kept in depth-first order: an item is followed by its sub-items, then comes its
// next sibling. An item's absolute index is its place in that order, whether its parents are expanded or
// not; at most one item is selected.
class TreeView : public Control {
public:
    struct Item {
        std::string caption;
        int level = 0;
        bool expanded = false;
    };

    TreeView(Control& parent, std::string name)
        : Control(&parent, std::move(name)) {}

    // Appends an item after all others: level 0 for a topic, or one level below the last item at most.
    // Returns its absolute index.
    int addItem(std::string caption, int level);
    const std::vector<Item>& items() const { return items_; }
    int count() const { return static_cast<int>(items_.size()); }
    // The absolute index of the item's parent; -1 for a topic.
    int parentOf(int index) const;

    // -1 when nothing is selected.
    int selected() const { return selected_; }
    void setSelected(int index);
    void setExpanded(int index, bool expanded);

    // The distance in pixels by which each level is indented.
    int indent() const { return indent_; }
    void setIndent(int pixels);

    bool focusable() const override { return true; }

    std::function<void()> onChange;

    // The player selected an item in the native tree: the change handler runs if the selection moved.
    void selectedByPlayer(int index);
    // The player expanded or collapsed an item. Collapsing an item around the selection selects the item
    // itself, as the platform's tree does.
    void expandedByPlayer(int index, bool expanded);

protected:
    void createPeer(PeerFactory& factory) override { attachPeer(factory.makePeer(*this)); }

private:
    bool valid(int index) const { return index >= 0 && index < count(); }
    bool contains(int ancestor, int index) const;

    std::vector<Item> items_;
    int selected_ = -1;
    int indent_ = 19;
};

} // namespace velmora::ui
