#pragma once
// A native peer for a raw child window a test makes inside a panel, registered with its window's control
// ids as a peer of a control kind of its own would be. It keeps what reached it, so a test can try the
// holders' reflection and the loop's pre-translate walk without a model kind for the window.

#include "platform/win32/unique_handle.h"
#include "tests/support/native_loop.h"
#include "ui/panel.h"
#include "ui/win32/peer_registry.h"
#include "ui/win32/window_peer.h"

#include <functional>
#include <vector>

namespace velmora::testing {

class RawChildPeer final : public ui::win32::NativePeer {
public:
    static constexpr UINT itemHeight = 23;

    RawChildPeer(ui::Panel& holder, const wchar_t* className, DWORD style)
        : NativePeer(holder)
        , registry_(ui::win32::WindowPeer::of(holder).controls())
        , id_(registry_.add(*this)) {
        // The id is registered first: a list box asks for its item height while it is being created.
        hwnd_.reset(CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE | style, 10, 10, 120, 80,
                                    handleOf(holder), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id_)),
                                    GetModuleHandleW(nullptr), nullptr));
    }
    ~RawChildPeer() override {
        hwnd_.reset();
        registry_.remove(id_);
    }

    HWND handle() const override { return hwnd_.get(); }
    UINT id() const { return id_; }

    bool reflect(UINT msg, WPARAM, LPARAM lParam, LRESULT& result) override {
        reflected.push_back(msg);
        if (onReflect)
            onReflect(msg);
        result = 0;
        if (msg == WM_MEASUREITEM) {
            reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = itemHeight;
            result = TRUE;
        }
        return true;
    }
    bool preTranslate(const MSG& msg) override {
        if (msg.message != WM_KEYDOWN)
            return false;
        keys.push_back(msg.wParam);
        return keepsKeys;
    }

    // Runs for each message handed back, inside the holder's window procedure.
    std::function<void(UINT)> onReflect;
    std::vector<UINT> reflected;
    std::vector<WPARAM> keys;
    bool keepsKeys = false;

private:
    ui::win32::PeerRegistry& registry_;
    UINT id_;
    platform::UniqueHandle<HWND, DestroyWindow> hwnd_;
};

} // namespace velmora::testing
