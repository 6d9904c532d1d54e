#pragma once

#include "ui/window.h"

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::install {

class TOKHelpBottomDlg : public ui::Window {
public:
    explicit TOKHelpBottomDlg(windowset::WindowSet& windows);
};

} // namespace velmora::install
