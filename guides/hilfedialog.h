#pragma once

#include "ui/window.h"

namespace velmora::app {
class WindowSet;
}

namespace velmora::guides {

class THilfedialog : public ui::Window {
public:
    explicit THilfedialog(app::WindowSet& windows);
};

} // namespace velmora::guides
