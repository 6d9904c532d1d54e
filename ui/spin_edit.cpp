/*
 * Values from the program and from the player meet in setValue, which clamps them and announces
 * only real changes.
 */
#include "ui/spin_edit.h"

#include "ui/application.h"
#include "ui/window.h"

#include <algorithm>
#include <string>

namespace velmora::ui {

SpinEdit::SpinEdit(Control& parent, std::string name, int value, int minValue, int maxValue)
    : Control(&parent, std::move(name))
    , value_(std::clamp(value, minValue, maxValue))
    , minValue_(minValue)
    , maxValue_(maxValue) {
    setText(std::to_string(value_));
}

void SpinEdit::setValue(int value) {
    value = std::clamp(value, minValue_, maxValue_);
    if (value == value_)
        return;
    value_ = value;
    // Value and text are both current before onChange runs, so the handler may read either.
    setText(std::to_string(value_));
    notify(Property::Value);
    if (onChange)
        onChange();
}

void SpinEdit::valueEditedByPlayer(int value) {
    window().application().deliverInput([this, value] {
        // Checked inside the delivery, so a control that takes no input at that moment keeps its
        // value.
        if (acceptsInput())
            setValue(value);
    });
}

} // namespace velmora::ui
