#pragma once

#include "ui/control.h"
#include "ui/peer_factory.h"

namespace velmora::ui {

enum class ProgressState { Normal, Error };

// A bar that fills from its minimum to its maximum; a position outside the range shows as its nearer end.
class ProgressBar : public Control {
public:
    ProgressBar(Control& parent, std::string name)
        : Control(&parent, std::move(name)) {}

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    void setRange(int minimum, int maximum);
    int position() const { return position_; }
    void setPosition(int position);
    int step() const { return step_; }
    void setStep(int step);
    // Moves the position on by one step; past the maximum it starts again at the minimum, as the system's
    // bar does.
    void stepIt();

    // A continuous bar instead of blocks.
    bool smooth() const { return smooth_; }
    void setSmooth(bool on);
    ProgressState state() const { return state_; }
    void setState(ProgressState state);

protected:
    void createPeer(PeerFactory& factory) override { attachPeer(factory.makePeer(*this)); }

private:
    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
    int step_ = 10;
    bool smooth_ = false;
    ProgressState state_ = ProgressState::Normal;
};

} // namespace velmora::ui
