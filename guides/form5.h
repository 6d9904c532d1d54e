#pragma once

#include "ui/window.h"

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::guides {

class TForm5 : public ui::Window {
public:
    explicit TForm5(windowset::WindowSet& windows);
};

} // namespace velmora::guides
