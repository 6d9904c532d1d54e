/*
 * Passes real changes of mark and wrapping to the peer, and runs a player's click as input that
 * toggles the box before its handler.
 */
#include "ui/check_box.h"

#include "ui/application.h"
#include "ui/window.h"

namespace velmora::ui {

CheckBox::CheckBox(Control& parent, std::string name)
    : Control(&parent, std::move(name)) {}

void CheckBox::setChecked(bool checked) {
    if (checked == checked_)
        return;
    checked_ = checked;
    notify(Property::Checked);
}

void CheckBox::setWordWrap(bool on) {
    if (on == wordWrap_)
        return;
    wordWrap_ = on;
    notify(Property::Style);
}

void CheckBox::click() {
    window().application().deliverInput([this] {
        if (!acceptsInput())
            return;
        window().setFocus(*this);
        // The mark flips before onClick, so the handler reads the new state.
        setChecked(!checked_);
        if (onClick)
            onClick();
    });
}

} // namespace velmora::ui
