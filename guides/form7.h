#pragma once

#include "ui/memo.h"
#include "ui/timer.h"
#include "ui/window.h"

#include <string>
#include <vector>

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::guides {

// The description of the mod, revealed by a black strip that grows over the window and then brightens
// through red and yellow to white. Its colour levels and the strip's height are never reset.
class TForm7 : public ui::Window {
public:
    // The name the window set knows it by.
    static constexpr const char* instance = "Form7";

    explicit TForm7(windowset::WindowSet& windows);

    // Memo1 lies in front of Memo2: of two sibling controls, the one made later is on top.
    ui::Memo Memo2{*this, "Memo2"};
    ui::Memo Memo1{*this, "Memo1"};

    ui::Timer colorcontrol{*this, "colorcontrol", 1, true};
    ui::Timer Timer1{*this, "Timer1", 1, false};
    ui::Timer Timer2{*this, "Timer2", 1, false};
    ui::Timer Timer3{*this, "Timer3", 1, false};
    ui::Timer Timer4{*this, "Timer4", 1, false};
    ui::Timer Timer5{*this, "Timer5", 1, false};
    ui::Timer Timer6{*this, "Timer6", 1, false};
    ui::Timer Timer7{*this, "Timer7", 1, false};

    // The colour levels behind Memo1; only their low bytes are painted.
    int red() const { return red_; }
    int green() const { return green_; }
    int blue() const { return blue_; }

    void FormShow();
    void FormClose();
    void colorcontrolTimer();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();
    void Timer5Timer();
    void Timer6Timer();
    void Timer7Timer();

private:
    windowset::WindowSet& windows_;
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
};

// The description text, line by line.
const std::vector<std::string>& modDescription();

} // namespace velmora::guides
