/*
 * Keeps one mark per line in step with the list's lines, and runs the player's toggle as input
 * through the application.
 */
#include "ui/check_list_box.h"

#include "ui/application.h"
#include "ui/window.h"

namespace velmora::ui {

bool CheckListBox::checked(int index) const {
    // An index outside the marks, -1 included, counts as unchecked.
    return index >= 0 && index < static_cast<int>(checks_.size()) && checks_[static_cast<std::size_t>(index)];
}

void CheckListBox::setChecked(int index, bool on) {
    if (index < 0 || index >= static_cast<int>(checks_.size()) || checked(index) == on)
        return;
    checks_[static_cast<std::size_t>(index)] = on;
    notify(Property::Checked);
}

void CheckListBox::itemInserted(int index) {
    // Later marks move down with their lines: inserting at 0 turns {true} into {false, true}.
    checks_.insert(checks_.begin() + index, false);
}

void CheckListBox::toggleByPlayer(int index) {
    window().application().deliverInput([this, index] {
        if (!acceptsInput() || index < 0 || index >= count())
            return;
        setChecked(index, !checked(index));
        if (onClickCheck)
            onClickCheck();
    });
}

} // namespace velmora::ui
