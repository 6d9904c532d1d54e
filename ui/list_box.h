#pragma once

#include "ui/control.h"
#include "ui/peer_factory.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora::ui {

// Orders two texts for a sorted list: negative, zero or positive.
using Collation = std::function<int(const std::string&, const std::string&)>;

// Letter case ignored for A–Z, then byte order: the fallback where the platform's own order is not
// plugged in.
int compareIgnoringCase(const std::string& a, const std::string& b);

// A list of text lines with at most one selected. A sorted list keeps every new line in its place by the
// list's collation, as the platform's sorted list box does.
class ListBox : public Control {
public:
    ListBox(Control& parent, std::string name);

    const std::vector<std::string>& items() const { return items_; }
    int count() const { return static_cast<int>(items_.size()); }
    // Returns the index at which the line now stands.
    int addItem(std::string item);
    // Adds each line as addItem does, with the system's list filled once for all of them.
    void addItems(std::vector<std::string> items);
    // The lines replaced by these, none selected, with the system's list filled once.
    void setItems(std::vector<std::string> items);
    void clear();

    bool sorted() const { return sorted_; }
    void setSorted(bool on, Collation collation = compareIgnoringCase);

    // -1 when no line is selected.
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);
    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int pixels);

    bool focusable() const override { return true; }

    std::function<void()> onClick;
    std::function<void()> onDoubleClick;

    // The player selected a line (or none) in the native list; the click handler runs.
    void selectedByPlayer(int index);
    // The player double-clicked the list; the handler runs if the list takes input.
    void doubleClick();

protected:
    void createPeer(PeerFactory& factory) override { attachPeer(factory.makePeer(*this)); }
    // For kinds that keep something per line: a line was inserted at the index.
    virtual void itemInserted(int /*index*/) {}
    virtual void itemsCleared() {}

private:
    int insertItem(std::string item);

    std::vector<std::string> items_;
    bool sorted_ = false;
    Collation collation_ = compareIgnoringCase;
    int itemIndex_ = -1;
    int itemHeight_ = 13;
};

} // namespace velmora::ui
