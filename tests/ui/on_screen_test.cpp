// Where a window goes on screens of every common size: just far enough inside the work area, its size
// kept; the description window's designed place (500, 500) is the case that went wrong.

#include "ui/on_screen.h"

#include <gtest/gtest.h>

namespace velmora::ui {
namespace {

// The description window's frame: 619 x 518 client with a dialog frame of 6 + 6 by 29 + 6 pixels at 96 dpi,
// scaled as the peers scale it.
Rect descriptionAt(int dpi) {
    const auto scaled = [dpi](int design) { return (design * dpi + 48) / 96; };
    return {scaled(500), scaled(500), scaled(619 + 12), scaled(518 + 35)};
}

// A screen with a task bar of 40 pixels at its bottom.
Rect workAreaOf(Size screen) {
    return {0, 0, screen.width, screen.height - 40};
}

TEST(KeptOnScreen, TheDescriptionWindowMovesJustFarEnoughInsideEveryCommonScreen) {
    const struct {
        const char* name;
        Size screen;
        int dpi;
        struct {
            int left;
            int top;
        } expected;
    } cases[] = {
        // 631 x 553: moved left by 107 and up by 325 on the smallest screen.
        {"1024x768 at 100 %", {1024, 768}, 96, {393, 175}},
        {"1366x768 at 100 %", {1366, 768}, 96, {500, 175}},
        // Only the bottom stood out: by 29 pixels, 69 with the task bar.
        {"1280x1024 at 100 %", {1280, 1024}, 96, {500, 431}},
        // 947 x 830: only its height stands out at 150 %.
        {"1920x1080 at 150 %", {1920, 1080}, 144, {750, 210}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Rect frame = descriptionAt(c.dpi);
        const Rect monitor{0, 0, c.screen.width, c.screen.height};
        const Rect kept = keptOnScreen(frame, workAreaOf(c.screen), monitor);
        EXPECT_EQ(kept, (Rect{c.expected.left, c.expected.top, frame.width, frame.height}));
        EXPECT_LE(kept.right(), c.screen.width);
        EXPECT_LE(kept.bottom(), c.screen.height - 40);
    }
}

TEST(KeptOnScreen, LeavesAWindowInsideAndMovesOneOutsideByTheLeastDistance) {
    const Rect work{100, 50, 800, 600}; // a monitor to the right of another, task bar on top
    const Rect monitor{100, 0, 800, 650};
    const struct {
        const char* name;
        Rect frame;
        Rect expected;
    } cases[] = {
        {"inside", {200, 100, 300, 200}, {200, 100, 300, 200}},
        {"touching every edge", {100, 50, 800, 600}, {100, 50, 800, 600}},
        {"left of the area", {20, 100, 300, 200}, {100, 100, 300, 200}},
        {"above it, under the task bar", {200, 0, 300, 200}, {200, 50, 300, 200}},
        {"off the right and bottom", {700, 500, 300, 200}, {600, 450, 300, 200}},
        {"wholly off the screen", {-3000, 5000, 300, 200}, {100, 450, 300, 200}},
        // Larger than the area: its top-left corner at the area's, so its caption can be grabbed.
        {"wider than the area", {400, 100, 900, 200}, {100, 100, 900, 200}},
        {"taller than the area", {200, 300, 300, 700}, {200, 50, 300, 700}},
        // The full-screen window covers the task bar on purpose.
        {"covering the monitor", {100, 0, 800, 650}, {100, 0, 800, 650}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keptOnScreen(c.frame, work, monitor), c.expected);
    }
}

} // namespace
} // namespace velmora::ui
