#pragma once

#include "windowset/window_factory.h"

namespace velmora::app {

// The program's thirteen windows in the order they are created; the first, the terms window, is the
// main window.
windowset::WindowFactory programWindows();

} // namespace velmora::app
