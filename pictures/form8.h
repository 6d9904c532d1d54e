#pragma once

#include "ui/window.h"

namespace velmora::app {
class WindowSet;
}

namespace velmora::pictures {

class TForm8 : public ui::Window {
public:
    explicit TForm8(app::WindowSet& windows);
};

} // namespace velmora::pictures
