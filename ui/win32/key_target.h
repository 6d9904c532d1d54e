#pragma once
// Which keys belong to a control that hosts windows of its own making (a browser's document windows): the
// loop's pre-translate walk hands the control the keys of every window below it, and the control must
// pick out its own before it passes them on.

#include <windows.h>

namespace velmora::ui::win32 {

// Whether `msg` is a key message for `outer` itself or for a window anywhere inside it.
inline bool isKeyWithin(HWND outer, const MSG& msg) {
    if (!outer || !msg.hwnd || msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST)
        return false;
    return msg.hwnd == outer || IsChild(outer, msg.hwnd);
}

} // namespace velmora::ui::win32
