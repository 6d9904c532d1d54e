#pragma once

#include "ui/control.h"
#include "ui/peer_factory.h"

namespace velmora::ui {

// Plays one of the system's standard animations (the file copy), frame by frame.
class AnimatePort : public ControlPeer {
public:
    // Plays the frames `from` to `to`, `repetitions` times.
    virtual void play(int from, int to, int repetitions) = 0;
    virtual void stop() = 0;
};

// The system's animation control showing its built-in file-copy animation.
class Animate : public Control {
public:
    Animate(Control& parent, std::string name)
        : Control(&parent, std::move(name)) {}

    bool active() const { return active_; }
    int startFrame() const { return startFrame_; }
    int stopFrame() const { return stopFrame_; }
    int repetitions() const { return repetitions_; }

    // Starts playing; asked again for the frames it is already playing, it goes on where it is rather
    // than jumping back to the first frame.
    void play(int from, int to, int repetitions);
    void stop();

protected:
    void createPeer(PeerFactory& factory) override { port_ = attachPeer(factory.makePeer(*this)); }

private:
    AnimatePort* port_ = nullptr;
    bool active_ = false;
    int startFrame_ = 0;
    int stopFrame_ = 0;
    int repetitions_ = 0;
};

} // namespace velmora::ui
