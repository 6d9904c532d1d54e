#pragma once

namespace velmora::ui {

class Window;

// Builds the native peers of a window and its controls once its design is complete.
class PeerFactory {
public:
    virtual ~PeerFactory() = default;
    virtual void createPeers(Window& window) = 0;
};

} // namespace velmora::ui
