#pragma once

#include "ui/window.h"

namespace velmora::app {
class WindowSet;
}

namespace velmora::install {

class TOKRightDlg : public ui::Window {
public:
    explicit TOKRightDlg(app::WindowSet& windows);
};

} // namespace velmora::install
