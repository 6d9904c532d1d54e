#pragma once
// What the holders of controls (windows, panels) and the message loop need of every native peer.

#include "ui/control.h"
#include "ui/peer.h"

#include <windows.h>

namespace velmora::ui::win32 {

class NativePeer {
public:
    explicit NativePeer(Control& control)
        : control_(control) {}
    NativePeer(const NativePeer&) = delete;
    NativePeer& operator=(const NativePeer&) = delete;
    virtual ~NativePeer() = default;

    Control& control() const { return control_; }
    // The control's own window, or none for controls that the window holding them draws.
    virtual HWND handle() const = 0;

    // A message that the control's window sent its parent (WM_COMMAND, WM_NOTIFY, WM_DRAWITEM,
    // WM_MEASUREITEM, WM_CTLCOLOR…, scroll messages), handed back to the control it concerns. Returns
    // whether the peer handled it; `result` is then the message's answer.
    virtual bool reflect(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // A key message for this control's window or a window inside it, before the model's keyboard rules
    // see it (a browser's own accelerators, arrow keys in a group). Returns whether it was used.
    virtual bool preTranslate(const MSG& /*msg*/) { return false; }
    // Controls without a window paint themselves onto their holder; `origin` is their parent's top-left
    // corner in the holder's client area.
    virtual void paint(HDC /*dc*/, POINT /*origin*/) {}
    // The player clicked a control without a window: its holder found it under the mouse.
    virtual void clicked() {}

protected:
    // A notification of WM_COMMAND.
    virtual void command(WORD /*code*/) {}
    // Sets up the device context for a WM_CTLCOLOR… message and returns the background brush.
    virtual HBRUSH prepareColors(HDC /*dc*/) { return nullptr; }

private:
    Control& control_;
};

// The native peer of a control, if it has one.
inline NativePeer* nativePeer(const Control& control) {
    return dynamic_cast<NativePeer*>(control.peer());
}

// Moves, shows, hides, enables or disables the control's own window as the model says; returns whether
// the property was one of these.
bool applyPlacement(HWND hwnd, const Control& control, Property what);
// Puts a newly made child window above its siblings: a control made later lies on top of those made
// before it, as the design's order has it (the system puts a new child window at the bottom). Returns
// whether the system did so.
bool placeAboveEarlierSiblings(HWND child);

// The window the control's native window lies in: the nearest holder above it that has one.
HWND holderHandle(const Control& control);

} // namespace velmora::ui::win32
