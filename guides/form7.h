#pragma once

#include "ui/window.h"

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::guides {

class TForm7 : public ui::Window {
public:
    explicit TForm7(windowset::WindowSet& windows);
};

} // namespace velmora::guides
