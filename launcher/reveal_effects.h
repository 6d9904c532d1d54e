#pragma once
// Blend effects drawn straight onto a control's parent: a control vanishes or appears in twelve frames of
// 50 ms each. Both hold the thread until they are done.

#include "ui/control.h"
#include "ui/picture.h"

#include <optional>

namespace velmora::launcher {

// Captures the visible control, hides it and blends the captured picture out over its parent. On return
// `picture` holds the captured picture. A missing, parentless or hidden control is left alone.
void VanishControl(ui::Control* control, ui::Picture& picture);

// Blends the picture in over the hidden control's area, then shows the control. A picture smaller than
// the control (an empty one in particular) draws nothing; the frames still take their time.
void RevealControl(ui::Control* control, std::optional<ui::Picture> picture);

} // namespace velmora::launcher
