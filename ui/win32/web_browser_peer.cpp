#include "ui/win32/web_browser_peer.h"

#include "platform/win32/wide_string.h"
#include "ui/win32/key_target.h"
#include "ui/win32/window_peer.h"

#include <oleauto.h>
#include <oleidl.h>

namespace velmora::ui::win32 {

namespace {

using AtlAxWinInitFunction = BOOL(WINAPI*)();
using AtlAxGetControlFunction = HRESULT(WINAPI*)(HWND, IUnknown**);

// The browser control renders with the system's HTML engine; without it (Wine without its engine) the
// control would stay blank.
bool engineAvailable() {
    // The HTML document class; MinGW's import libraries do not carry its identifier.
    constexpr CLSID htmlDocument{
        0x25336920, 0x03F9, 0x11CF, {0x8F, 0xD0, 0x00, 0xAA, 0x00, 0x68, 0x6F, 0x13}};
    platform::ComPtr<IUnknown> document;
    return SUCCEEDED(CoCreateInstance(htmlDocument, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                      reinterpret_cast<void**>(document.put())));
}

template <class Function> Function procedure(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

class Bstr {
public:
    explicit Bstr(const std::wstring& text)
        : value_(SysAllocString(text.c_str())) {}
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    ~Bstr() { SysFreeString(value_); }
    BSTR get() const { return value_; }

private:
    BSTR value_;
};

} // namespace

WebBrowserPeer::WebBrowserPeer(WebBrowser& browser)
    : NativePeer(browser)
    , registration_(WindowPeer::of(browser).controls(), *this) {
    if (!engineAvailable() || !makeControl()) {
        hwnd_.reset();
        browser.unavailableByPeer();
    }
}

bool WebBrowserPeer::makeControl() {
    // Only the system's own copy of the control host, never one that lies beside the program.
    host_.reset(LoadLibraryExW(L"atl.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    if (!host_)
        return false;
    const auto init = procedure<AtlAxWinInitFunction>(host_.get(), "AtlAxWinInit");
    const auto control = procedure<AtlAxGetControlFunction>(host_.get(), "AtlAxGetControl");
    if (!init || !control || !init())
        return false;
    const Control& c = this->control();
    const Rect r = WindowPeer::of(c).scale().toNative(c.bounds());
    hwnd_.reset(CreateWindowExW(0, L"AtlAxWin", L"Shell.Explorer.2",
                                WS_CHILD | WS_CLIPSIBLINGS | (c.visible() ? WS_VISIBLE : 0), r.left, r.top,
                                r.width, r.height, holderHandle(c),
                                reinterpret_cast<HMENU>(static_cast<UINT_PTR>(registration_.id())),
                                GetModuleHandleW(nullptr), nullptr));
    if (!hwnd_)
        return false;
    platform::ComPtr<IUnknown> unknown;
    if (FAILED(control(hwnd_.get(), unknown.put())))
        return false;
    browser_ = unknown.query<IWebBrowser2>();
    if (!browser_)
        return false;
    // Pages' script errors are the pages' business: no dialog about them.
    browser_->put_Silent(VARIANT_TRUE);
    return true;
}

void WebBrowserPeer::rescaled() {
    WebBrowserPeer::propertyChanged(Property::Bounds);
}

void WebBrowserPeer::propertyChanged(Property what) {
    if (hwnd_)
        applyPlacement(hwnd_.get(), control(), what);
}

void WebBrowserPeer::navigate(const std::string& address) {
    if (!browser_)
        return;
    const Bstr url(platform::toWide(address));
    VARIANT none;
    VariantInit(&none);
    browser_->Navigate(url.get(), &none, &none, &none, &none);
}

bool WebBrowserPeer::preTranslate(const MSG& msg) {
    // Only keys of the control's own windows; the document's windows, which have no peer, lie inside it.
    if (!browser_ || !isKeyWithin(hwnd_.get(), msg))
        return false;
    const auto page = browser_.query<IOleInPlaceActiveObject>();
    MSG key = msg; // the control's signature takes a message it may change
    return page && page->TranslateAccelerator(&key) == S_OK;
}

} // namespace velmora::ui::win32
