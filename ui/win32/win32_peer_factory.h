#pragma once
// Gives every control of a window the native peer of its kind.

#include "ui/control.h"
#include "ui/peer_factory.h"
#include "ui/win32/gdi_cache.h"

namespace velmora::ui::win32 {

class Win32PeerFactory final : public PeerFactory {
public:
    void createPeers(Window& window) override;

private:
    void createChildPeers(Control& parent, HWND canvas);

    // The program destroys its windows before this factory, so the fonts and brushes outlive every use.
    GdiCache gdi_;
};

} // namespace velmora::ui::win32
