#pragma once

#include "ui/window.h"

namespace velmora::app {
class WindowSet;
}

namespace velmora::guides {

class TForm2 : public ui::Window {
public:
    explicit TForm2(app::WindowSet& windows);
};

} // namespace velmora::guides
