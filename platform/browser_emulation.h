#pragma once
// The embedded browser control renders in an old document mode unless the program asks for the current
// one before creating it. This is the one setting the program writes.

namespace velmora::platform {

class BrowserEmulation {
public:
    virtual ~BrowserEmulation() = default;
    // Asks for the current document mode for this program, for this user. A failure only leaves the old
    // mode, so it is not reported.
    virtual void requestCurrentMode() = 0;
};

} // namespace velmora::platform
