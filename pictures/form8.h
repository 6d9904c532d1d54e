#pragma once

#include "ui/timer.h"
#include "ui/window.h"

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::pictures {

class TForm8 : public ui::Window {
public:
    explicit TForm8(windowset::WindowSet& windows);

    // The slideshow's step; the launcher's intro switches it on.
    ui::Timer Timer1{*this, "Timer1", 2000, false};
};

} // namespace velmora::pictures
