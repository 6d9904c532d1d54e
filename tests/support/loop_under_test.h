#pragma once
// One loop that runs a timing case: the virtual clock, whose times are exact, or the native message loop,
// whose times are only lower bounds. A case states its steps once and each loop runs them its own way.

#include "ui/application.h"
#include "ui/fake/scripted_dialogs.h"

#include <cstdint>
#include <functional>

namespace velmora::ui {
class Button;
}

namespace velmora::testing {

class LoopUnderTest {
public:
    LoopUnderTest() = default;
    LoopUnderTest(const LoopUnderTest&) = delete;
    LoopUnderTest& operator=(const LoopUnderTest&) = delete;
    virtual ~LoopUnderTest() = default;

    virtual ui::Application& app() = 0;
    virtual ui::ScriptedDialogs& dialogs() = 0;
    // Whether now() gives the exact moment of each event; otherwise it gives a moment no earlier.
    virtual bool exact() const = 0;

    // Starts counting: now() is 0 from here.
    virtual void startClock() = 0;
    virtual std::int64_t now() const = 0;
    // Runs ticks and queued input until `until` milliseconds after startClock(). A loop whose times are
    // not exact then goes on until `done` holds, within a generous limit.
    virtual void runUntil(std::int64_t until, const std::function<bool()>& done) = 0;
    // Runs one of the system's modal dialogs from inside a handler: its own loop delivers ticks for `ms`
    // milliseconds, then it closes.
    virtual void runModal(int ms) = 0;
    // Whether the application ended and the loop stopped.
    virtual bool ended() const = 0;

    // A press arriving from outside the program: the notification the button sends its holder, and the
    // player's click on the button itself, both queued as the system would queue them.
    virtual void postNotification(ui::Button& button) = 0;
    virtual void postClick(ui::Button& button) = 0;
};

} // namespace velmora::testing
