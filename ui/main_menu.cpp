#include "ui/main_menu.h"

#include "ui/application.h"
#include "ui/window.h"

#include <algorithm>
#include <cctype>

namespace velmora::ui {

char mnemonicLetter(std::string_view caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
        ++i;
    }
    return 0;
}

MenuItem::MenuItem(MainMenu& menu, std::string name, std::string caption, ShortCut shortCut)
    : Control(&menu, std::move(name))
    , shortCut_(shortCut) {
    setText(std::move(caption));
    menu.items_.push_back(this);
}

void MenuItem::click() {
    window().application().deliverInput([this] {
        // Not acceptsInput(): a hidden item still acts, only a disabled one or its window does not.
        if (!enabled() || !parent()->enabled() || !window().acceptsInput())
            return;
        if (onClick)
            onClick();
    });
}

MainMenu::MainMenu(Window& window, std::string name)
    : Control(&window, std::move(name)) {
    window.setMainMenu(this);
}

MenuItem* MainMenu::itemFor(const ShortCut& pressed) const {
    const auto found = std::find_if(items_.begin(), items_.end(),
                                    [&](const MenuItem* item) { return item->shortCut() == pressed; });
    return found == items_.end() ? nullptr : *found;
}

} // namespace velmora::ui
