#pragma once

#include "ui/diagnostic_log.h"
#include "ui/geometry.h"
#include "ui/logged_dialogs.h"

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace velmora::ui {

class Dialogs;
class EventLoop;
class PeerFactory;
class Timer;
class Window;

// The rules of the one user-interface thread: handlers run one at a time, ticks and input come only
// between handlers, timer changes made inside a handler take effect when it returns, and an exception that
// escapes a handler is shown by the general error handler while the program goes on.
class Application {
public:
    Application(EventLoop& loop, Dialogs& dialogs);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application() { *self_ = nullptr; }

    Dialogs& dialogs() { return dialogs_; }

    // Runs a handler. At the outermost level an escaping exception is reported and swallowed; nested
    // handlers (a show handler run from a click) pass it on to the outermost one.
    void runHandler(const std::function<void()>& handler);
    // Runs a creation handler: timer changes wait for its end as in any handler, but an exception passes
    // to the caller, since a failed creation ends start-up.
    void runCreation(const std::function<void()>& handler);
    // Input from the player: handled at once between handlers, queued while one runs.
    void deliverInput(std::function<void()> event);

    // Work handed over by another thread (a finished picture): run on this thread like input.
    void post(std::function<void()> work);

    void timerChanged(Timer& timer);
    void timerFired(Timer& timer);
    void timerDestroyed(Timer& timer);

    void pause(int ms);
    // Runs one of the system's modal dialogs (the file-open dialog) from inside a handler. Its own loop
    // dispatches the timer messages, so while it is open timers tick as between handlers; the player's
    // input to the program's windows waits until the handler that opened it has returned.
    void runModal(const std::function<void()>& dialog);
    void terminate();
    bool terminated() const { return terminated_; }

    // Where diagnostic lines go: the window set's log, or nowhere.
    void setLog(DiagnosticLog& log) { log_ = &log; }
    DiagnosticLog& log() const { return *log_; }
    // A failure caught where the system called the program (a window procedure, the message loop): logged
    // and shown once per text, with ticks held while its box is open, so that a lasting failure (one in
    // painting) neither stacks boxes, nor floods the log, nor runs timers inside the procedure that failed.
    void showFailure(const std::exception& e) noexcept;

    void setPeerFactory(PeerFactory* factory) { peers_ = factory; }
    PeerFactory* peerFactory() const { return peers_; }

    // Where the size of the screen comes from (in the screen's pixels), which maximised windows fill.
    void setScreen(std::function<Size()> screenSize) { screenSize_ = std::move(screenSize); }
    // The screen's size in the design's pixels, as the windows are laid out.
    Size screenSize() const;

    void setMainWindow(Window& window) { mainWindow_ = &window; }
    Window* mainWindow() const { return mainWindow_; }

    // Top-level windows front to back, as show and bring-to-front leave them.
    const std::vector<Window*>& zOrder() const { return zOrder_; }
    void windowCreated(Window& window);
    void windowDestroyed(Window& window);
    void bringToFront(Window& window);

private:
    void enter();
    void leave();
    void applyTimer(Timer& timer);
    // Keeps a timer's change for the end of the handler that runs now.
    void defer(Timer& timer);
    void drain();

    EventLoop& loop_;
    PeerFactory* peers_ = nullptr;
    DiscardedLog discarded_;
    DiagnosticLog* log_ = &discarded_;
    // Every box the program shows goes through here, and so into the log.
    LoggedDialogs dialogs_;
    std::set<std::string> failuresShown_;
    std::function<Size()> screenSize_;
    Window* mainWindow_ = nullptr;
    int depth_ = 0;
    int modal_ = 0;
    bool draining_ = false;
    bool terminated_ = false;
    std::vector<Timer*> deferredTimers_;
    // The deferred timers of the handlers that opened the modal dialogs now open, innermost last.
    std::vector<std::vector<Timer*>> heldTimers_;
    std::vector<Timer*> missedTicks_;
    std::deque<std::function<void()>> queuedInput_;
    std::vector<Window*> zOrder_;
    // Work posted before the application ended finds it gone.
    const std::shared_ptr<Application*> self_ = std::make_shared<Application*>(this);
};

} // namespace velmora::ui
