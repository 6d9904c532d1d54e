#pragma once
// A control with a window of its own (button, check box, text box) inside a window or panel.

#include "platform/win32/unique_handle.h"
#include "ui/peer.h"
#include "ui/win32/dpi_scale.h"
#include "ui/win32/native_peer.h"
#include "ui/win32/peer_registry.h"

#include <string>

namespace velmora::ui::win32 {

class GdiCache;

struct ChildWindowClass {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle = 0;
};

class ChildWindowPeer : public ControlPeer, public NativePeer {
public:
    ChildWindowPeer(Control& control, GdiCache& gdi, const ChildWindowClass& kind);

    HWND handle() const override { return hwnd_.get(); }
    void propertyChanged(Property what) override;
    // Place and font again, then the kind's own sizes (item heights, indents) through showState.
    void rescaled() override;

protected:
    HBRUSH prepareColors(HDC dc) override;

    GdiCache& gdi() { return gdi_; }
    // The scale of the window the control lies in.
    DpiScale scale() const;
    // The text the native control shows for the model's text.
    virtual std::wstring nativeText() const;
    // The colour behind the control when it has none of its own.
    virtual Color defaultBackground() const;
    // Replaces the native control by one with the new style, for the styles the system takes only at
    // creation; the model's state is shown again in the new one.
    void recreate(DWORD style);
    // Puts the model's kind-specific state (check mark, lines) into a newly made native control.
    virtual void showState() {}
    // The font the control shows its text in: the designed one at the window's scale unless the kind
    // fits its caption to its box.
    virtual HFONT captionFont();
    // Gives the native control its font where it changed; a kind that fits its caption calls it again
    // once made, since the base's constructor cannot reach the kind's choice.
    void showFont(BOOL redraw);

private:
    static constexpr UINT_PTR focusWatchId = 1;
    static LRESULT CALLBACK focusWatch(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR self);
    void createWindow(DWORD style);

    GdiCache& gdi_;
    ChildWindowClass kind_;
    platform::UniqueHandle<HWND, DestroyWindow> hwnd_;
    HFONT shownFont_ = nullptr;
    // Given before the window is made (messages during its creation find the peer by it), and given up
    // before the window goes: declared last.
    PeerRegistration registration_;
};

} // namespace velmora::ui::win32
