#pragma once

#include "ui/window.h"

namespace velmora::app {
class WindowSet;
}

namespace velmora::install {

class TOKHelpBottomDlg : public ui::Window {
public:
    explicit TOKHelpBottomDlg(app::WindowSet& windows);
};

} // namespace velmora::install
