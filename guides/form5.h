#pragma once

#include "ui/window.h"

namespace velmora::app {
class WindowSet;
}

namespace velmora::guides {

class TForm5 : public ui::Window {
public:
    explicit TForm5(app::WindowSet& windows);
};

} // namespace velmora::guides
