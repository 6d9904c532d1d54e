#pragma once

#include "ui/window.h"

namespace velmora::app {
class WindowSet;
}

namespace velmora::pictures {

class TPagesDlg : public ui::Window {
public:
    explicit TPagesDlg(app::WindowSet& windows);
};

} // namespace velmora::pictures
