#pragma once
// A bare application on the virtual clock with scripted message boxes, for testing the widget model.

#include "ui/application.h"
#include "ui/fake/scripted_dialogs.h"
#include "ui/fake/virtual_clock.h"
#include "ui/window.h"

namespace velmora::testing {

struct ModelFixture {
    ui::VirtualClock clock;
    ui::ScriptedDialogs dialogs;
    ui::Application app{clock, dialogs};
};

} // namespace velmora::testing
