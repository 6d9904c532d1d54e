#pragma once

#include "ui/window.h"

namespace velmora::app {
class WindowSet;
}

namespace velmora::guides {

class TForm7 : public ui::Window {
public:
    explicit TForm7(app::WindowSet& windows);
};

} // namespace velmora::guides
