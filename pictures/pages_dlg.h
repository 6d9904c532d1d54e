#pragma once

#include "ui/window.h"

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::pictures {

class TPagesDlg : public ui::Window {
public:
    explicit TPagesDlg(windowset::WindowSet& windows);
};

} // namespace velmora::pictures
