#pragma once
// The embedded browser control renders in an old document mode unless the program asks for the current
// one before its first page. This is the one setting the program writes.

#include <string>

namespace velmora::platform {

enum class ModeRequest {
    alreadySet, // the stored value is the current mode: nothing was written
    written,
    failed, // the old mode stays; `failure` says why
};

struct ModeOutcome {
    ModeRequest result = ModeRequest::failed;
    std::string failure; // the call and the system's German reason, when it failed
};

class BrowserEmulation {
public:
    virtual ~BrowserEmulation() = default;
    // Asks for the current document mode for this program, for this user, writing only a value that
    // differs from the stored one. A failure only leaves the old mode, so the player is not told.
    virtual ModeOutcome requestCurrentMode() = 0;
};

} // namespace velmora::platform
