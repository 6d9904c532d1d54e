/*
 * Keeps one entry per running timer and fires the earliest due, one at a time. advance and
 * advanceUntil both drive runOneTick, which runs posted work, picks an entry through nextDue,
 * moves the time and hands the tick to the application. The mutex guards the posted queue alone;
 * the other state has no lock.
 */
#include "ui/fake/virtual_clock.h"

#include "ui/application.h"
#include "ui/timer.h"

#include <algorithm>

namespace velmora::ui {

void VirtualClock::startTimer(Timer& timer) {
    stopTimer(timer);
    if (timer.interval() <= 0)
        return; // a zero interval never ticks
    // The generation tells this start from earlier ones of the same timer and breaks ties: equal
    // due times fire in the order of starting.
    entries_.push_back({&timer, now_ + timer.interval(), ++generations_});
}

void VirtualClock::stopTimer(Timer& timer) {
    std::erase_if(entries_, [&](const Entry& e) { return e.timer == &timer; });
}

void VirtualClock::pause(int ms) {
    pauses_.push_back(ms);
    if (ms > 0)
        now_ += ms;
}

void VirtualClock::post(std::function<void()> work) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(work));
}

void VirtualClock::runPosted() {
    for (;;) {
        std::function<void()> work;
        {
            const std::lock_guard lock(postedMutex_);
            if (posted_.empty())
                return;
            work = std::move(posted_.front());
            posted_.pop_front();
        }
        // Called outside the lock, since the work may itself post; what it posts runs in this same
        // loop.
        work();
    }
}

bool VirtualClock::running(const Timer& timer) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.timer == &timer; });
}

VirtualClock::Entry* VirtualClock::nextDue(std::int64_t until) {
    Entry* best = nullptr;
    for (auto& e : entries_)
        if (e.due <= until &&
            (!best || e.due < best->due || (e.due == best->due && e.generation < best->generation)))
            best = &e;
    return best;
}

bool VirtualClock::runOneTick(std::int64_t until) {
    runPosted();
    Entry* e = nextDue(until);
    if (!e || quitRequested_)
        return false;
    Timer* timer = e->timer;
    const std::uint64_t generation = e->generation;
    const std::int64_t start = std::max(now_, e->due);
    // With due 100, interval 50 and the clock at 230, the tick runs at 230 and next becomes 100 +
    // 50 * 3 = 250.
    const std::int64_t interval = timer->interval();
    // The next point of the timer's own schedule after this tick; a late tick does not add a burst.
    const std::int64_t next = e->due + interval * ((start - e->due) / interval + 1);
    now_ = start;
    app_->timerFired(*timer);
    // Searched again because the handler may start or stop timers, which moves entries; a
    // restarted timer has a new generation and keeps its own due time.
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& x) { return x.timer == timer && x.generation == generation; });
    if (it != entries_.end())
        // Intervals missed while the handler paused give one tick as soon as it has returned.
        it->due = next <= now_ ? now_ : next;
    return true;
}

void VirtualClock::advance(std::int64_t ms) {
    const std::int64_t target = now_ + ms;
    while (runOneTick(target)) {
    }
    // A pause in a handler may have carried now_ past the target; time must not go back.
    now_ = std::max(now_, target);
    runPosted();
}

bool VirtualClock::advanceUntil(const std::function<bool()>& done, std::int64_t limitMs) {
    const std::int64_t limit = now_ + limitMs;
    while (!done()) {
        runPosted();
        if (done())
            return true;
        Entry* e = nextDue(limit);
        if (!e || quitRequested_)
            return done();
        runOneTick(limit);
    }
    return true;
}

} // namespace velmora::ui
