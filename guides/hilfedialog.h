#pragma once

#include "ui/window.h"

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::guides {

class THilfedialog : public ui::Window {
public:
    explicit THilfedialog(windowset::WindowSet& windows);
};

} // namespace velmora::guides
