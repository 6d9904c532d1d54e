#include "ui/panel.h"

#include "ui/application.h"
#include "ui/window.h"

namespace velmora::ui {

void Panel::click() {
    window().application().deliverInput([this] {
        if (acceptsInput() && onClick)
            onClick();
    });
}

} // namespace velmora::ui
