#pragma once

#include "ui/window.h"

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::guides {

class TForm2 : public ui::Window {
public:
    explicit TForm2(windowset::WindowSet& windows);
};

} // namespace velmora::guides
