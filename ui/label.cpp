/*
 * Passes a click through the application's input delivery, testing acceptsInput only when the
 * delivered handler runs.
 */
#include "ui/label.h"

#include "ui/application.h"
#include "ui/window.h"

namespace velmora::ui {

void Label::click() {
    window().application().deliverInput([this] {
        if (acceptsInput() && onClick)
            onClick();
    });
}

} // namespace velmora::ui
