#pragma once

#include "ui/event_loop.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace velmora::ui {

// A clock for tests: time moves only when the test advances it or a handler pauses, so every tick of an
// animation happens at a known moment, and seconds of pauses pass in no time. Posted work runs before the
// next tick, at the moment the clock stands at.
class VirtualClock : public EventLoop {
public:
    void attach(Application& app) override { app_ = &app; }
    void startTimer(Timer& timer) override;
    void stopTimer(Timer& timer) override;
    void pause(int ms) override;
    void quit() override { quitRequested_ = true; }
    // Work posted from any thread waits until the test advances the clock or calls runPosted.
    void post(std::function<void()> work) override;
    void runPosted();

    // Runs every tick that falls due within the next `ms` milliseconds, in time order.
    void advance(std::int64_t ms);
    // Advances tick by tick until `done` holds; false if it still does not after `limitMs`.
    bool advanceUntil(const std::function<bool()>& done, std::int64_t limitMs);

    std::int64_t now() const { return now_; }
    const std::vector<int>& pauses() const { return pauses_; }
    bool quitRequested() const { return quitRequested_; }
    bool running(const Timer& timer) const;

private:
    struct Entry {
        Timer* timer;
        std::int64_t due;
        std::uint64_t generation;
    };
    Entry* nextDue(std::int64_t until);
    bool runOneTick(std::int64_t until);

    Application* app_ = nullptr;
    std::int64_t now_ = 0;
    std::uint64_t generations_ = 0;
    std::vector<Entry> entries_;
    std::vector<int> pauses_;
    bool quitRequested_ = false;
    std::mutex postedMutex_;
    std::deque<std::function<void()>> posted_;
};

} // namespace velmora::ui
