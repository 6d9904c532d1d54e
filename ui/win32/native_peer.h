#pragma once
// What the window procedure needs of every peer it finds among a window's children.

#include "ui/control.h"
#include "ui/peer.h"

#include <windows.h>

namespace velmora::ui::win32 {

class NativePeer : public ControlPeer {
public:
    explicit NativePeer(Control& control)
        : control_(control) {}

    Control& control() const { return control_; }
    // The control's own window, or none for controls that their parent draws.
    virtual HWND handle() const = 0;
    // A notification the control sent its parent through WM_COMMAND.
    virtual void command(WORD /*code*/) {}
    // Sets up the device context for a WM_CTLCOLOR… message and returns the background brush.
    virtual HBRUSH prepareColors(HDC /*dc*/) { return nullptr; }

    // The peer behind a child window made by one of the child peers, if any.
    static NativePeer* fromChild(HWND child);

protected:
    void registerChild(HWND child) {
        SetWindowLongPtrW(child, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }

private:
    Control& control_;
};

inline NativePeer* NativePeer::fromChild(HWND child) {
    return reinterpret_cast<NativePeer*>(GetWindowLongPtrW(child, GWLP_USERDATA));
}

} // namespace velmora::ui::win32
