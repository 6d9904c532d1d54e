#pragma once

#include "ui/window.h"

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::compat {

class TForm9 : public ui::Window {
public:
    explicit TForm9(windowset::WindowSet& windows);
};

} // namespace velmora::compat
