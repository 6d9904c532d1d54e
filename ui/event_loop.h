#pragma once

#include <functional>

namespace velmora::ui {

class Application;
class Timer;

// The source of timer ticks and of the thread-holding pause: the native message loop or the virtual clock.
// It calls Application::timerFired when a started timer's interval has passed.
class EventLoop {
public:
    virtual ~EventLoop() = default;
    // Called once by the application that this loop serves.
    virtual void attach(Application& app) = 0;
    // (Re)starts counting the timer's interval from now.
    virtual void startTimer(Timer& timer) = 0;
    virtual void stopTimer(Timer& timer) = 0;
    // Holds the thread: no tick and no input handler runs meanwhile; input stays queued.
    virtual void pause(int ms) = 0;
    // Hands work from any thread to the window thread, which runs it between handlers, as it runs input.
    virtual void post(std::function<void()> work) = 0;
    // The application has ended: the loop stops.
    virtual void quit() = 0;
};

} // namespace velmora::ui
