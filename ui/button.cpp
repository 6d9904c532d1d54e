/*
 * Keeps the default and cancel roles in the window instead of the button, and treats a press as
 * input: state check, focus, then handler.
 */
#include "ui/button.h"

#include "ui/application.h"
#include "ui/window.h"

namespace velmora::ui {

Button::Button(Control& parent, std::string name)
    : Control(&parent, std::move(name)) {}

void Button::setDefault(bool on) {
    Window& w = window();
    // Switching off clears the role only while this button holds it, so another default button
    // keeps its place.
    if (on)
        w.setDefaultButton(this);
    else if (w.defaultButton() == this)
        w.setDefaultButton(nullptr);
    notify(Property::Focus);
}

bool Button::isDefault() const {
    return window().defaultButton() == this;
}

void Button::setCancel(bool on) {
    Window& w = window();
    if (on)
        w.setCancelButton(this);
    else if (w.cancelButton() == this)
        w.setCancelButton(nullptr);
}

void Button::click() {
    window().application().deliverInput([this] {
        if (!acceptsInput())
            return;
        window().setFocus(*this);
        if (onClick)
            onClick();
    });
}

} // namespace velmora::ui
