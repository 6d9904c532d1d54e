#include "ui/win32/peer_registry.h"

#include "ui/win32/native_peer.h"

namespace velmora::ui::win32 {

UINT PeerRegistry::add(NativePeer& peer) {
    const UINT id = next_++;
    peers_.emplace(id, &peer);
    return id;
}

NativePeer* PeerRegistry::byId(UINT id) const {
    const auto found = peers_.find(id);
    return found == peers_.end() ? nullptr : found->second;
}

NativePeer* PeerRegistry::byHandle(HWND hwnd) const {
    if (!hwnd)
        return nullptr;
    NativePeer* peer = byId(static_cast<UINT>(GetDlgCtrlID(hwnd)));
    return peer && peer->handle() == hwnd ? peer : nullptr;
}

NativePeer* PeerRegistry::sender(HWND holder, HWND child) const {
    if (!child || GetParent(child) != holder)
        return nullptr;
    return byHandle(child);
}

} // namespace velmora::ui::win32
