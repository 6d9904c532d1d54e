#pragma once
// The font the system uses for message boxes, as the player has set it.

#include "ui/win32/gdi_handles.h"

namespace velmora::ui::win32 {

FontHandle createMessageFont();

} // namespace velmora::ui::win32
