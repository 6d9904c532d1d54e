// The probes on the real system they run on (Wine here): each finds its fact, and the measurement leaves
// the priorities as it found them.

#include "compat/system_probes.h"
#include "platform/win32/win32_display.h"
#include "platform/win32/win32_processor.h"
#include "platform/win32/win32_registry.h"
#include "platform/win32/win32_system_information.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace velmora::compat {
namespace {

// Runs the same probes on the real platform classes, which the fixture creates anew for each test.
// As the machine's values are not known, the tests ask for non-empty texts, a positive screen size
// and a speed within wide bounds. The speed test also reads the priorities through the Windows API
// before and after.
class RealProbes : public testing::Test {
protected:
    platform::Win32Registry registry;
    platform::Win32SystemInformation system;
    platform::Win32Display display;
    platform::Win32Processor processor;
};

TEST_F(RealProbes, FindEveryText) {
    EXPECT_NE(GetWindowsVersionText(system, registry), "");
    EXPECT_NE(GetSystemLanguageText(system), "");
    EXPECT_NE(GetUserNameText(system), "");
    // The depth goes into the message because a depth without a table entry also gives an empty
    // text.
    EXPECT_NE(GetColorDepthText(display), "") << display.bitsPerPixel() << " bits per pixel";
    EXPECT_NE(FindGraphicsCardName(system, registry, display), "");
}

TEST_F(RealProbes, SeeAScreen) {
    const platform::ScreenSize size = display.screenSize();
    EXPECT_GT(size.width, 0);
    EXPECT_GT(size.height, 0);
}

TEST_F(RealProbes, MeasureAPlausibleSpeedAndPutThePrioritiesBack) {
    const DWORD priorityClass = GetPriorityClass(GetCurrentProcess());
    const int threadPriority = GetThreadPriority(GetCurrentThread());
    const ProcessorSpeed speed = MeasureProcessorSpeed(processor);
    // Wide enough for ordinary machines, yet a result wrong by a factor of 1000 falls outside:
    // 3600 MHz would read as 3 or 3,600,000.
    EXPECT_GT(speed.wholeMhz, 200);
    EXPECT_LT(speed.wholeMhz, 20000);
    EXPECT_EQ(speed.wholeMhz, static_cast<std::int32_t>(speed.mhz));
    EXPECT_EQ(GetPriorityClass(GetCurrentProcess()), priorityClass);
    EXPECT_EQ(GetThreadPriority(GetCurrentThread()), threadPriority);
}

} // namespace
} // namespace velmora::compat
