#pragma once

#include "ui/window.h"

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::install {

class TOKRightDlg : public ui::Window {
public:
    explicit TOKRightDlg(windowset::WindowSet& windows);
};

} // namespace velmora::install
