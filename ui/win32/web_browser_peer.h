#pragma once
// The system's WebBrowser control, hosted through the ATL control window and driven over IWebBrowser2.
// Where the system has no browser engine or the control cannot be made, the model learns that it is
// unavailable and the peer has no window. The control gets its keys (Tab within the page, copying, the
// arrow and page keys, Enter in forms) before the window's own keyboard rules.

#include "platform/win32/com_ptr.h"
#include "platform/win32/unique_handle.h"
#include "ui/browser_port.h"
#include "ui/web_browser.h"
#include "ui/win32/native_peer.h"
#include "ui/win32/peer_registry.h"

#include <windows.h>

#include <exdisp.h>

namespace velmora::ui::win32 {

class WebBrowserPeer final : public BrowserPort, public NativePeer {
public:
    explicit WebBrowserPeer(WebBrowser& browser);

    HWND handle() const override { return hwnd_.get(); }
    void propertyChanged(Property what) override;
    void rescaled() override;
    void navigate(const std::string& address) override;
    bool preTranslate(const MSG& msg) override;

private:
    bool makeControl();

    // Declared first, destroyed last: the control's code lives in it.
    platform::UniqueHandle<HMODULE, FreeLibrary> host_;
    platform::UniqueHandle<HWND, DestroyWindow> hwnd_;
    platform::ComPtr<IWebBrowser2> browser_;
    // The loop's pre-translate walk finds the peer of a window by the window's id. Declared last: the id is
    // given up before the window goes.
    PeerRegistration registration_;
};

} // namespace velmora::ui::win32
