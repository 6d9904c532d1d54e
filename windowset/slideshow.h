#pragma once

namespace velmora::windowset {

// The slideshow in the launcher's picture column: the launcher starts it once its menu is revealed, the
// installation dialog pauses it while it is open. The slideshow implements it.
class Slideshow {
public:
    virtual void startSlideshow() = 0;
    virtual void pauseSlideshow() = 0;

protected:
    ~Slideshow() = default;
};

} // namespace velmora::windowset
