/*
 * Stores the tree as a flat list in which the levels alone tell which item belongs to which, so a
 * parent is found by searching backwards. Changes by the program go out through notify and do not
 * run onChange; changes by the player come in through deliverInput and run onChange when the
 * selection moves.
 */
#include "ui/tree_view.h"

#include "ui/application.h"
#include "ui/window.h"

#include <stdexcept>

namespace velmora::ui {

int TreeView::addItem(std::string caption, int level) {
    const int deepest = items_.empty() ? 0 : items_.back().level + 1;
    if (level < 0 || level > deepest)
        throw std::invalid_argument("Der Eintrag \"" + caption + "\" hat keinen Platz im Baum " + name() +
                                    ".");
    items_.push_back({std::move(caption), level, false});
    notify(Property::Items);
    return count() - 1;
}

int TreeView::parentOf(int index) const {
    if (!valid(index))
        return -1;
    const int level = items_[static_cast<std::size_t>(index)].level;
    // The nearest earlier item of a lower level is the parent: with levels 0, 1, 2, 1 the last
    // item passes over indexes 2 and 1 and finds 0.
    for (int i = index - 1; i >= 0; --i)
        if (items_[static_cast<std::size_t>(i)].level < level)
            return i;
    return -1;
}

bool TreeView::contains(int ancestor, int index) const {
    // An invalid index, such as -1 for no selection, has no parent and so lies inside nothing.
    for (int p = parentOf(index); p >= 0; p = parentOf(p))
        if (p == ancestor)
            return true;
    return false;
}

void TreeView::setSelected(int index) {
    if (!valid(index))
        index = -1;
    if (index == selected_)
        return;
    selected_ = index;
    notify(Property::Selection);
}

void TreeView::setExpanded(int index, bool expanded) {
    if (!valid(index) || items_[static_cast<std::size_t>(index)].expanded == expanded)
        return;
    items_[static_cast<std::size_t>(index)].expanded = expanded;
    notify(Property::Items);
}

void TreeView::setIndent(int pixels) {
    indent_ = pixels;
    notify(Property::Style);
}

void TreeView::selectedByPlayer(int index) {
    window().application().deliverInput([this, index] {
        if (!acceptsInput() || !valid(index) || index == selected_)
            return;
        // There is no notify here, as the native tree already shows the player's choice.
        selected_ = index;
        if (onChange)
            onChange();
    });
}

void TreeView::expandedByPlayer(int index, bool expanded) {
    window().application().deliverInput([this, index, expanded] {
        if (!acceptsInput() || !valid(index))
            return;
        items_[static_cast<std::size_t>(index)].expanded = expanded;
        // False when the collapsed item is itself the selected one: the selection then stays and
        // onChange does not run.
        if (!expanded && contains(index, selected_)) {
            selected_ = index;
            notify(Property::Selection);
            if (onChange)
                onChange();
        }
    });
}

} // namespace velmora::ui
