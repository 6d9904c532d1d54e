/*
 * Takes over typed text in the model first, then runs onChange as input through the application.
 */
#include "ui/edit.h"

#include "ui/application.h"
#include "ui/window.h"

namespace velmora::ui {

void Edit::textEditedByPlayer(std::string text) {
    assignTextFromPeer(std::move(text));
    window().application().deliverInput([this] {
        if (onChange)
            onChange();
    });
}

} // namespace velmora::ui
