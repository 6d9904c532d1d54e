#pragma once

#include <functional>
#include <string>

namespace velmora::ui {

class Application;
class Window;

// A window's timer. It ticks at its interval while enabled, whether its window is visible or not.
class Timer {
public:
    Timer(Window& owner, std::string name, int intervalMs, bool enabled);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    const std::string& name() const { return name_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int interval() const { return interval_; }
    // A new interval restarts the count, as switching the timer off and on would.
    void setInterval(int ms);
    // Counts the interval again from now (from the end of the handler that calls it), if enabled.
    void restart();

    std::function<void()> onTimer;
    // Runs when the timer is switched on while it was off, before its first interval begins.
    std::function<void()> onStart;

    // Runs the tick handler; called by the application between handlers.
    void fire();

private:
    Application& app_;
    std::string name_;
    int interval_;
    bool enabled_;
};

} // namespace velmora::ui
