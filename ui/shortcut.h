#pragma once

#include <string_view>

namespace velmora::ui {

// A letter key with the modifiers held down: what a menu item's shortcut names and what the player
// pressed. The letter is upper case; Caps Lock is no modifier, so it makes no difference.
struct ShortCut {
    char letter = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;

    friend bool operator==(const ShortCut&, const ShortCut&) = default;
};

// The letter after the single "&" of a caption ("&Hilfe": 'H'), upper case; 0 when there is none.
// "&&" is a literal ampersand.
char mnemonicLetter(std::string_view caption);

} // namespace velmora::ui
