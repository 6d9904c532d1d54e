#pragma once

#include "ui/timer.h"
#include "ui/window.h"

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::launcher {

// The launcher main window: its intro starts when the terms window enables Timer4.
class TForm3 : public ui::Window {
public:
    explicit TForm3(windowset::WindowSet& windows);

    ui::Timer Timer4{*this, "Timer4", 1000, false};
    ui::Timer fadein{*this, "fadein", 1, false};
};

} // namespace velmora::launcher
