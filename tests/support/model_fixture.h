#pragma once
// A bare application on the virtual clock with scripted message boxes, for testing the widget model.

#include "ui/application.h"
#include "ui/fake/scripted_dialogs.h"
#include "ui/fake/virtual_clock.h"
#include "ui/window.h"

#include <chrono>
#include <functional>
#include <thread>

namespace velmora::testing {

struct ModelFixture {
    // Runs work posted from other threads until `done` holds; a guard against a hang, not a timing.
    bool runPostedUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            clock.runPosted();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    ui::VirtualClock clock;
    ui::ScriptedDialogs dialogs;
    ui::Application app{clock, dialogs};
};

} // namespace velmora::testing
