#pragma once
// The native side of a control that holds others (a top-level window, a panel): it has a window of its
// own, paints its background and every control without a window inside it, hands the notifications of
// its child windows back to their peers, and offers the drawing port of the blend effects.

#include "platform/win32/unique_handle.h"
#include "ui/surface_port.h"
#include "ui/win32/dpi_scale.h"
#include "ui/win32/native_peer.h"

#include <optional>

namespace velmora::ui::win32 {

class GdiCache;
class PeerRegistry;

class HolderPeer : public SurfacePort, public NativePeer {
public:
    ~HolderPeer() override;

    HWND handle() const override { return hwnd_; }
    // The scale of the window the holder lies in.
    virtual DpiScale scale() const;
    void* systemWindow() const override { return hwnd_; }
    Size systemWindowSize(Size designSize) const override { return scale().toNative(designSize); }

    Picture capture(const Control& child) override;
    void repaintNow(const Rect& area) override;
    void blend(const Picture& picture, const Rect& area, int opacity) override;
    void invalidateAll() override;

protected:
    HolderPeer(Control& control, GdiCache& gdi, PeerRegistry& registry);

    struct WindowSpec {
        const wchar_t* className;
        DWORD style;
        DWORD exStyle;
        const wchar_t* text;
        Rect bounds; // in the screen's pixels
        HWND parent;
        UINT id; // 0 for a top-level window
    };
    // Registers the window class on first use and creates the window with this peer as its handler.
    void createWindow(const WindowSpec& request);

    // The messages every holder handles: painting, the children's notifications, the cursor.
    std::optional<LRESULT> holderMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    virtual LRESULT handleMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    virtual Color background() const;
    // Drawn over the background, below the controls (a panel's bevels).
    virtual void paintFrame(HDC /*dc*/) {}

    GdiCache& gdi() const { return gdi_; }
    PeerRegistry& registry() const { return registry_; }

private:
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void paint();
    bool setCursor(HWND over, WORD hitTest);
    // A press and release of the mouse button over the same control without a window clicks it.
    void mouseButton(bool down, LPARAM at);
    // An area of this holder's client area in the screen's pixels.
    Rect nativeArea(const Rect& designArea) const;

    GdiCache& gdi_;
    PeerRegistry& registry_;
    HWND hwnd_ = nullptr;
    const Control* pressed_ = nullptr;
    // Owns the window; hwnd_ is known earlier, from its first message.
    platform::UniqueHandle<HWND, DestroyWindow> ownership_;
};

} // namespace velmora::ui::win32
