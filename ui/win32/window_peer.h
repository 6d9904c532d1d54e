#pragma once
// The native top-level window of a model window: its frame, its painting (background and labels), and
// the decoding of its messages into model events.

#include "platform/win32/unique_handle.h"
#include "ui/win32/native_peer.h"
#include "ui/window.h"

namespace velmora::ui::win32 {

class GdiCache;

class WindowPeer final : public NativePeer {
public:
    WindowPeer(Window& window, GdiCache& gdi);
    ~WindowPeer() override;

    HWND handle() const override { return hwnd_; }
    void propertyChanged(Property what) override;

    Window& window() const { return window_; }
    // The peer of one of the program's top-level windows, or none for any other window (a message box).
    static WindowPeer* fromHandle(HWND hwnd);

private:
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT msg, WPARAM wParam, LPARAM lParam);

    DWORD style() const;
    DWORD exStyle() const;
    // Applies the border style, the size (from the client size or from the bounds) and the place; `showing`
    // places the window by its placement rule, otherwise it goes where the model says.
    void applyFrame(bool sizeFromClient, bool showing);
    POINT placedOrigin(SIZE outer, bool showing) const;
    void applyOpacity();
    void paint();
    bool setCursor(HWND over, WORD hitTest);
    void activate();

    Window& window_;
    GdiCache& gdi_;
    HWND hwnd_ = nullptr;
    // Owns the window; hwnd_ is known earlier, from its first message.
    platform::UniqueHandle<HWND, DestroyWindow> ownership_;
};

} // namespace velmora::ui::win32
