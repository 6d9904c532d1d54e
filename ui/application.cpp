/*
 * Serialises handlers, timer ticks and input on the user-interface thread by means of a nesting
 * depth. At depth 0 an event runs at once through runHandler; above it, input, ticks and timer
 * changes are put into lists. When the outermost handler ends, leave applies the timer changes
 * first and then drains missed ticks and queued input. runModal sets the depth aside for the
 * length of a dialog, and terminate makes later events fall away.
 */
#include "ui/application.h"

#include "ui/dialogs.h"
#include "ui/event_loop.h"
#include "ui/peer_factory.h"
#include "ui/timer.h"
#include "ui/window.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace velmora::ui {

Application::Application(EventLoop& loop, Dialogs& dialogs)
    : loop_(loop)
    , dialogs_(dialogs, log_) {
    loop_.attach(*this);
}

void Application::enter() {
    ++depth_;
}

void Application::leave() {
    if (--depth_ > 0)
        return;
    // Timers switched inside the handler start counting now that it has returned.
    auto changed = std::move(deferredTimers_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before new
    // changes are collected.
    deferredTimers_.clear();
    for (Timer* t : changed)
        applyTimer(*t);
    drain();
}

void Application::runHandler(const std::function<void()>& handler) {
    if (terminated_ || !handler)
        return;
    // A nested handler only counts the depth down again, even when it throws. It neither applies
    // timers nor drains, since the outer handler is still running.
    if (depth_ > 0) {
        enter();
        struct Leave {
            Application& a;
            ~Leave() { --a.depth_; }
        } leave{*this};
        handler();
        return;
    }
    enter();
    try {
        handler();
    } catch (const std::exception& e) {
        dialogs_.message(e.what());
    } catch (...) {
        dialogs_.message("Ein unbekannter Fehler ist aufgetreten.");
    }
    leave();
}

void Application::runCreation(const std::function<void()>& handler) {
    enter();
    try {
        handler();
    } catch (...) {
        // Leaves before rethrowing, so that the depth is balanced and the deferred timer changes
        // take effect on failure too.
        leave();
        throw;
    }
    leave();
}

void Application::deliverInput(std::function<void()> event) {
    if (terminated_)
        return;
    if (depth_ > 0 || modal_ > 0) {
        queuedInput_.push_back(std::move(event));
        return;
    }
    runHandler(event);
}

void Application::post(std::function<void()> work) {
    // The closure shares ownership of the cell `self_` points to, not of the application. The
    // destructor sets that cell to null, and work arriving later is dropped.
    loop_.post([self = self_, work = std::move(work)] {
        if (*self)
            (*self)->deliverInput(work);
    });
}

void Application::timerChanged(Timer& timer) {
    // A tick missed before the change belongs to the old setting and must not fire under the new
    // one.
    std::erase(missedTicks_, &timer);
    if (depth_ > 0) {
        defer(timer);
        return;
    }
    applyTimer(timer);
}

// Keeps the timer, not the change: one switched off and on again in a handler is listed once and
// applied with its final state.
void Application::defer(Timer& timer) {
    if (std::find(deferredTimers_.begin(), deferredTimers_.end(), &timer) == deferredTimers_.end())
        deferredTimers_.push_back(&timer);
}

void Application::applyTimer(Timer& timer) {
    if (timer.enabled() && !terminated_)
        loop_.startTimer(timer);
    else
        loop_.stopTimer(timer);
}

void Application::timerFired(Timer& timer) {
    if (terminated_ || !timer.enabled())
        return;
    if (depth_ > 0) {
        // However many intervals pass while a handler runs, the timer ticks once after it.
        if (std::find(missedTicks_.begin(), missedTicks_.end(), &timer) == missedTicks_.end())
            missedTicks_.push_back(&timer);
        return;
    }
    runHandler([&timer] { timer.fire(); });
}

// The lists hold plain pointers, so the timer is taken out of each, including those set aside by
// open dialogs.
void Application::timerDestroyed(Timer& timer) {
    std::erase(deferredTimers_, &timer);
    for (std::vector<Timer*>& held : heldTimers_)
        std::erase(held, &timer);
    std::erase(missedTicks_, &timer);
    loop_.stopTimer(timer);
}

void Application::drain() {
    // Handlers run from the loop below end in leave, which calls drain again; that inner call
    // returns here and the outer loop takes the next entry.
    if (draining_)
        return;
    draining_ = true;
    while (!terminated_ && (!missedTicks_.empty() || (!queuedInput_.empty() && modal_ == 0))) {
        // Missed ticks go before input, and input stays queued while a dialog is open. With one
        // tick and two clicks waiting, the tick runs first, then the clicks in order.
        if (!missedTicks_.empty()) {
            Timer* t = missedTicks_.front();
            missedTicks_.erase(missedTicks_.begin());
            timerFired(*t);
        } else {
            auto event = std::move(queuedInput_.front());
            // Removed before it runs, because the handler may terminate the application, which
            // clears the queue.
            queuedInput_.pop_front();
            runHandler(event);
        }
    }
    draining_ = false;
}

void Application::pause(int ms) {
    loop_.pause(ms);
}

void Application::runModal(const std::function<void()>& dialog) {
    // The handlers that run while the dialog is open must not start the timers that the handler which
    // opened it has switched: those wait for its end, as they would without the dialog.
    struct Restore {
        Application& a;
        int depth;
        ~Restore() {
            a.depth_ = depth;
            --a.modal_;
            std::vector<Timer*> held = std::move(a.heldTimers_.back());
            a.heldTimers_.pop_back();
            for (Timer* t : held)
                a.defer(*t);
        }
    };
    heldTimers_.push_back(std::exchange(deferredTimers_, {}));
    // From here the depth is 0, so ticks run as outermost handlers. The destructor puts the old
    // depth back even if the dialog throws, and returns the held timers to the deferred list of
    // the handler that opened it.
    const Restore restore{*this, std::exchange(depth_, 0)};
    ++modal_;
    dialog();
}

void Application::showFailure(const std::exception& e) noexcept {
    try {
        const std::string text = e.what();
        // The text is recorded before its box is shown, so the same failure arising while the box
        // is open returns here.
        if (!failuresShown_.insert(text).second)
            return;
        log_->write("Fehler: " + text);
        enter();
        try {
            dialogs_.message(text);
        } catch (const std::exception& shown) {
            log_->write(std::string("Die Fehlermeldung ließ sich nicht zeigen: ") + shown.what());
        }
        leave();
    } catch (const std::exception&) {
        // Out of memory for the text itself: nothing more can be said, and the program goes on.
    }
}

void Application::terminate() {
    if (terminated_)
        return;
    // Set first, so that from now on applyTimer stops timers instead of starting them, including
    // those still deferred.
    terminated_ = true;
    queuedInput_.clear();
    missedTicks_.clear();
    loop_.quit();
}

void Application::windowCreated(Window& window) {
    // A new window joins at the back; bringToFront moves it to index 0.
    zOrder_.push_back(&window);
}

void Application::windowDestroyed(Window& window) {
    std::erase(zOrder_, &window);
    if (mainWindow_ == &window)
        mainWindow_ = nullptr;
}

void Application::bringToFront(Window& window) {
    std::erase(zOrder_, &window);
    zOrder_.insert(zOrder_.begin(), &window);
}

Size Application::screenSize() const {
    const Size screen = screenSize_ ? screenSize_() : Size{};
    return peers_ ? peers_->designPixels(screen) : screen;
}

} // namespace velmora::ui
