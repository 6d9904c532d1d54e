#pragma once

#include "ui/window.h"

namespace velmora::windowset {
class WindowSet;
}

namespace velmora::pictures {

class TForm8 : public ui::Window {
public:
    explicit TForm8(windowset::WindowSet& windows);
};

} // namespace velmora::pictures
