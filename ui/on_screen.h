#pragma once

#include "ui/geometry.h"

namespace velmora::ui {

// Where a window goes so that the player sees all of it: moved just far enough to lie inside the work
// area (the monitor without its task bar), its size kept. Along a direction in which it is larger than
// the area it starts at the area's edge, so that its caption and first controls are on the screen. A
// window that covers the whole monitor (the full-screen launcher) stays where it is.
Rect keptOnScreen(const Rect& frame, const Rect& workArea, const Rect& monitor);

} // namespace velmora::ui
