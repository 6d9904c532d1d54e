#pragma once
// The control ids of one top-level window's controls. A child gets its id before its window is created,
// because some messages (WM_MEASUREITEM) arrive during the creation and name the control only by its id.
// Looking a sender up here, instead of trusting whatever a window keeps in its user data, means that a
// message from a window that is not one of ours never reaches a peer.

#include <windows.h>

#include <map>

namespace velmora::ui::win32 {

class NativePeer;

class PeerRegistry {
public:
    UINT add(NativePeer& peer);
    void remove(UINT id) { peers_.erase(id); }

    NativePeer* byId(UINT id) const;
    // The peer whose window `child` is, if it is a direct child of `holder` and registered here.
    NativePeer* sender(HWND holder, HWND child) const;
    // The peer whose window `hwnd` is, wherever it lies in the window.
    NativePeer* byHandle(HWND hwnd) const;

private:
    // Ids below this are the dialog manager's own (IDOK, IDCANCEL …).
    static constexpr UINT firstId = 100;
    UINT next_ = firstId;
    std::map<UINT, NativePeer*> peers_;
};

// A peer's id in its window's registry, from the peer's making until it goes.
class PeerRegistration {
public:
    PeerRegistration(PeerRegistry& registry, NativePeer& peer)
        : registry_(registry)
        , id_(registry.add(peer)) {}
    PeerRegistration(const PeerRegistration&) = delete;
    PeerRegistration& operator=(const PeerRegistration&) = delete;
    ~PeerRegistration() { registry_.remove(id_); }

    UINT id() const { return id_; }

private:
    PeerRegistry& registry_;
    UINT id_;
};

} // namespace velmora::ui::win32
