#pragma once
// The whole window set on the virtual clock for the guide windows, and the check that a window handed
// back to the launcher.

#include "launcher/form3.h"
#include "tests/support/window_set_fixture.h"

#include <gtest/gtest.h>

namespace velmora::testing {

// The launcher is shown at the front and its fade-in is switched on.
inline ::testing::AssertionResult backAtTheLauncher(windowset::WindowSet& windows) {
    launcher::TForm3& launcher = windows.Form3();
    if (!launcher.visible())
        return ::testing::AssertionFailure() << "the launcher is hidden";
    if (windows.application().zOrder().front() != &launcher)
        return ::testing::AssertionFailure() << "the launcher is not at the front";
    if (!launcher.fadein.enabled())
        return ::testing::AssertionFailure() << "the launcher's fade-in is off";
    return ::testing::AssertionSuccess();
}

struct GuideFixture : WindowSetFixture, ::testing::Test {
    GuideFixture() { startUp(); }
};

} // namespace velmora::testing
