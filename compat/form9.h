#pragma once

#include "ui/window.h"

namespace velmora::app {
class WindowSet;
}

namespace velmora::compat {

class TForm9 : public ui::Window {
public:
    explicit TForm9(app::WindowSet& windows);
};

} // namespace velmora::compat
