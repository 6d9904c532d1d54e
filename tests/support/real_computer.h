#pragma once
// The computer the program runs on (Wine here), through the real Windows services, with the rights and
// the application folder faked: the compatibility window against the real system.

#include "app/native_services.h"
#include "platform/fake/fake_application_folder.h"
#include "platform/fake/fake_security_tokens.h"
#include "platform/win32/ole_scope.h"
#include "tests/support/fake_services.h"
#include "windowset/window_set.h"

namespace velmora::testing {

struct RealComputer {
    windowset::Services services() { return native.services(tokens, folder); }

    // The picture decoder needs COM on this thread.
    const platform::OleScope ole;
    platform::FakeSecurityTokens tokens{administratorToken()};
    platform::FakeApplicationFolder folder;
    app::NativeServices native;
};

} // namespace velmora::testing
