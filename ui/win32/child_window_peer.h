#pragma once
// A control with a window of its own (button, check box, text box) inside a top-level window.

#include "platform/win32/unique_handle.h"
#include "ui/win32/native_peer.h"

namespace velmora::ui::win32 {

class GdiCache;

struct ChildWindowClass {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle = 0;
};

class ChildWindowPeer : public NativePeer {
public:
    ChildWindowPeer(Control& control, GdiCache& gdi, const ChildWindowClass& kind);
    ~ChildWindowPeer() override;

    HWND handle() const override { return hwnd_.get(); }
    void propertyChanged(Property what) override;
    HBRUSH prepareColors(HDC dc) override;
    void command(WORD code) override;

protected:
    GdiCache& gdi() { return gdi_; }
    // The text the native control shows for the model's text.
    virtual std::wstring nativeText() const;
    // The colour behind the control when it has none of its own.
    virtual Color defaultBackground() const;

private:
    GdiCache& gdi_;
    platform::UniqueHandle<HWND, DestroyWindow> hwnd_;
};

} // namespace velmora::ui::win32
