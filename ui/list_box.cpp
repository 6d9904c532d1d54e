/*
 * Keeps the lines, the selected index and the optional sort order in step. Added lines go through
 * insertItem, which finds the place, shifts the selection and calls itemInserted; its callers then
 * notify once, however many lines came. Player actions arrive through the application's input
 * delivery instead.
 */
#include "ui/list_box.h"

#include "ui/application.h"
#include "ui/window.h"

#include <algorithm>

namespace velmora::ui {

int compareIgnoringCase(const std::string& a, const std::string& b) {
    // Bytes are compared as unsigned, so those above 127 sort after ASCII whether or not char is
    // signed.
    const auto fold = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int d = fold(static_cast<unsigned char>(a[i])) - fold(static_cast<unsigned char>(b[i]));
        if (d != 0)
            return d;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

ListBox::ListBox(Control& parent, std::string name)
    : Control(&parent, std::move(name)) {}

int ListBox::addItem(std::string item) {
    const int index = insertItem(std::move(item));
    notify(Property::Items);
    return index;
}

void ListBox::addItems(std::vector<std::string> items) {
    for (std::string& item : items)
        insertItem(std::move(item));
    notify(Property::Items);
}

void ListBox::setItems(std::vector<std::string> items) {
    items_.clear();
    itemIndex_ = -1;
    itemsCleared();
    addItems(std::move(items));
}

int ListBox::insertItem(std::string item) {
    auto at = items_.end();
    if (sorted_)
        // After the lines that collate equal, as the platform's sorted list inserts.
        at = std::upper_bound(
            items_.begin(), items_.end(), item,
            [this](const std::string& a, const std::string& b) { return collation_(a, b) < 0; });
    const int index = static_cast<int>(at - items_.begin());
    items_.insert(at, std::move(item));
    // Keeps the same line selected: with index 2 selected, an insertion at 0, 1 or 2 makes it 3.
    // With none selected, -1 stays.
    if (itemIndex_ >= index)
        ++itemIndex_;
    itemInserted(index);
    return index;
}

void ListBox::clear() {
    setItems({});
}

void ListBox::setSorted(bool on, Collation collation) {
    // Lines already held are not reordered here, while insertItem's binary search needs them to be
    // in this collation's order.
    sorted_ = on;
    collation_ = std::move(collation);
}

void ListBox::setItemIndex(int index) {
    if (index < -1 || index >= count())
        index = -1;
    if (index == itemIndex_)
        return;
    itemIndex_ = index;
    notify(Property::Selection);
}

void ListBox::setItemHeight(int pixels) {
    itemHeight_ = pixels;
    notify(Property::Style);
}

void ListBox::selectedByPlayer(int index) {
    window().application().deliverInput([this, index] {
        if (!acceptsInput())
            return;
        // Set without notify, as the selection comes from the native list; onClick runs even when
        // the index is unchanged.
        itemIndex_ = index >= 0 && index < count() ? index : -1;
        if (onClick)
            onClick();
    });
}

void ListBox::doubleClick() {
    window().application().deliverInput([this] {
        if (acceptsInput() && onDoubleClick)
            onDoubleClick();
    });
}

} // namespace velmora::ui
