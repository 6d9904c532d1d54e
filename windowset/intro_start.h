#pragma once

namespace velmora::windowset {

// What the terms window does to the launcher once the player has accepted: the launcher's intro starts
// (shown already, it grows and plays its video). The launcher implements it.
class IntroStart {
public:
    virtual void startIntro() = 0;

protected:
    ~IntroStart() = default;
};

} // namespace velmora::windowset
