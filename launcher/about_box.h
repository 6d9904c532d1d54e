#pragma once

#include "ui/window.h"

namespace velmora::app {
class WindowSet;
}

namespace velmora::launcher {

class TAboutBox : public ui::Window {
public:
    explicit TAboutBox(app::WindowSet& windows);
};

} // namespace velmora::launcher
