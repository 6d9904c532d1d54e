#pragma once

#include "ui/window.h"

namespace velmora::app {
class WindowSet;
}

namespace velmora::launcher {

class TForm6 : public ui::Window {
public:
    explicit TForm6(app::WindowSet& windows);
};

} // namespace velmora::launcher
