/*
 * Tells the application when the timer's ticking has to change; the application in turn calls fire
 * for a tick.
 */
#include "ui/timer.h"

#include "ui/application.h"
#include "ui/window.h"

namespace velmora::ui {

Timer::Timer(Window& owner, std::string name, int intervalMs, bool enabled)
    : app_(owner.application())
    , name_(std::move(name))
    , interval_(intervalMs)
    , enabled_(enabled) {
    if (enabled_)
        app_.timerChanged(*this);
}

Timer::~Timer() {
    app_.timerDestroyed(*this);
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    app_.timerChanged(*this);
    if (enabled_ && onStart)
        onStart();
}

void Timer::setInterval(int ms) {
    if (ms == interval_)
        return;
    // While the timer is off the interval is only stored; switching it on reports it to the
    // application.
    interval_ = ms;
    if (enabled_)
        app_.timerChanged(*this);
}

void Timer::restart() {
    if (enabled_)
        app_.timerChanged(*this);
}

void Timer::fire() {
    // A tick that arrives after the timer was switched off does nothing.
    if (enabled_ && onTimer)
        onTimer();
}

} // namespace velmora::ui
