#pragma once

#include "ui/window.h"

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::launcher {

class TAboutBox : public ui::Window {
public:
    explicit TAboutBox(windowset::WindowSet& windows);
};

} // namespace velmora::launcher
