#pragma once
// The native top-level window of a model window: its frame, opacity and state, and the decoding of its
// messages into model events. Painting and the children's notifications are the holder's.

#include "ui/win32/dpi_policy.h"
#include "ui/win32/holder_peer.h"
#include "ui/win32/peer_registry.h"
#include "ui/window.h"

namespace velmora::ui::win32 {

class WindowPeer final : public HolderPeer {
public:
    WindowPeer(Window& window, GdiCache& gdi, const DpiPolicy& dpi);

    void propertyChanged(Property what) override;
    // Moving between screens is the window's own message (WM_DPICHANGED), not its holder's.
    void rescaled() override {}
    // What the design's pixels are on the screen the window is on; every control inside it uses this.
    DpiScale scale() const override { return scale_; }

    Window& window() const { return window_; }
    // The ids of the controls inside this window.
    PeerRegistry& controls() { return controls_; }
    // The peer of one of the program's top-level windows, or none for any other window (a message box).
    static WindowPeer* fromHandle(HWND hwnd);
    // The peer of the window a control lies in.
    static WindowPeer& of(const Control& control);

private:
    LRESULT handleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

    DWORD style() const;
    DWORD exStyle() const;
    // Applies the border style, the size (from the client size or from the bounds) and the place; `showing`
    // places the window by its placement rule, otherwise it goes where the model says.
    void applyFrame(bool sizeFromClient, bool showing);
    POINT placedOrigin(SIZE outer, bool showing) const;
    // Moves the window just far enough to lie inside its monitor's work area, where it does not.
    void keepOnScreen();
    // Corrects the outer size where the client area came out other than the design's scaled; returns it.
    SIZE fitClient(SIZE outer);
    void applyOpacity();
    void applyState();
    // The model learns the frame the system gave the window.
    void reportFrame();
    void report(const Rect& nativeFrame);
    // The outer size the model's bounds ask for, in the screen's pixels.
    SIZE nativeOuterSize() const;
    void activate();
    // The window went to a screen of another dpi: it takes the system's suggested frame, and every
    // control inside it its scaled place and font.
    void moveToDpi(int dpi, const RECT& suggested);

    Window& window_;
    DpiScale scale_;
    // The frame last reported to the model, as the model has it and as the system has it.
    struct {
        Rect design;
        Size native;
    } reported_;
    // Sizes the system reports while the window is being made are not the model's yet.
    bool made_ = false;
    // The system refused the window's opacity once: it is drawn fully opaque for the rest of its life.
    bool opacityFailed_ = false;
    // Declared before the window exists and destroyed after it: the holder only keeps a reference.
    PeerRegistry controls_;
};

} // namespace velmora::ui::win32
