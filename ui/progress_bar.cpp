/*
 * Keeps the bar's position inside its range and passes changes on through notify.
 */
#include "ui/progress_bar.h"

#include <algorithm>

namespace velmora::ui {

void ProgressBar::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    // A maximum below the minimum is raised to it, because std::clamp needs its bounds in order.
    maximum_ = std::max(minimum, maximum);
    position_ = std::clamp(position_, minimum_, maximum_);
    notify(Property::Progress);
}

void ProgressBar::setPosition(int position) {
    position = std::clamp(position, minimum_, maximum_);
    if (position == position_)
        return;
    position_ = position;
    notify(Property::Progress);
}

void ProgressBar::setStep(int step) {
    step_ = step;
    notify(Property::Progress);
}

void ProgressBar::stepIt() {
    const int next = position_ + step_;
    // The overshoot past the maximum carries over: in 0 to 100 with a step of 10, 95 goes to 5,
    // while 90 stops at exactly 100.
    setPosition(next > maximum_ ? minimum_ + (next - maximum_) : next);
}

void ProgressBar::setSmooth(bool on) {
    if (on == smooth_)
        return;
    smooth_ = on;
    notify(Property::Style);
}

void ProgressBar::setState(ProgressState state) {
    if (state == state_)
        return;
    state_ = state;
    notify(Property::Progress);
}

} // namespace velmora::ui
