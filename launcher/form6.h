#pragma once

#include "ui/window.h"

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::launcher {

class TForm6 : public ui::Window {
public:
    explicit TForm6(windowset::WindowSet& windows);
};

} // namespace velmora::launcher
