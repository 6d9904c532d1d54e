#pragma once
// The whole window set on the virtual clock for the guide windows, the other windows' faces recorded,
// and the check that a window handed back to the launcher.

#include "tests/support/recording_faces.h"
#include "tests/support/window_set_fixture.h"

#include <gtest/gtest.h>

namespace velmora::testing {

// The window brought the launcher back: to the front, fading in.
inline ::testing::AssertionResult backAtTheLauncher(const RecordingLauncher& launcher) {
    if (launcher.bringsBack == 0)
        return ::testing::AssertionFailure() << "the launcher was not brought back";
    return ::testing::AssertionSuccess();
}

struct GuideWindows : WindowSetFixture {
    GuideWindows() {
        windows.standIn(others.standIns());
        startUp();
    }
    RecordingFaces others;
};

struct GuideFixture : GuideWindows, ::testing::Test {};

} // namespace velmora::testing
