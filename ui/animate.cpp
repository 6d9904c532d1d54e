/*
 * Remembers what is playing and passes only real changes to the port; without a port, play and
 * stop still update the remembered state.
 */
#include "ui/animate.h"

namespace velmora::ui {

void Animate::play(int from, int to, int repetitions) {
    if (active_ && from == startFrame_ && to == stopFrame_ && repetitions == repetitions_)
        return;
    active_ = true;
    startFrame_ = from;
    stopFrame_ = to;
    repetitions_ = repetitions;
    if (port_)
        port_->play(from, to, repetitions);
}

void Animate::stop() {
    if (!active_)
        return;
    active_ = false;
    if (port_)
        port_->stop();
}

} // namespace velmora::ui
