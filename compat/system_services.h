#pragma once
// Everything the compatibility check asks of the system, in one place: the window takes it from the
// window set and hands it to the check; tests hand it fakes.

#include "platform/display.h"
#include "platform/processor.h"
#include "platform/registry.h"
#include "platform/system_information.h"
#include "platform/user_locale.h"

namespace velmora::compat {

struct SystemServices {
    platform::Registry& registry;
    platform::SystemInformation& system;
    platform::Display& display;
    platform::Processor& processor;
    platform::UserLocale& locale;
};

} // namespace velmora::compat
