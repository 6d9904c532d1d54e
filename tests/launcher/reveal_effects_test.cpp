// The blend effects: their frames, pauses and the cases in which they do nothing.

#include "launcher/reveal_effects.h"
#include "tests/support/model_fixture.h"
#include "ui/button.h"
#include "ui/fake/recording_peer_factory.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace velmora::launcher {
namespace {

// Runs VanishControl and RevealControl on two buttons of a window whose peers only record, then
// reads the outcome from two logs: the drawings and frames held by `peers` and the pauses held by
// the fixture's clock. The constructor sets the factory before the window makes its peers, so that
// what the effects draw lands in the recorder. The tests compare frame opacities, repaints and
// pauses, and check which calls leave both logs empty. The last test uses a second fixture without
// a factory, where only the pauses, the picture and the visibility can be checked.
struct EffectsTest : testing::ModelFixture, ::testing::Test {
    EffectsTest() {
        app.setPeerFactory(&peers);
        window.create();
        window.makePeers();
        first.setBounds({10, 20, 123, 49});
        second.setBounds({10, 80, 60, 30});
    }
    std::vector<int> opacities() const {
        std::vector<int> out;
        for (const auto& frame : peers.frames())
            out.push_back(frame.opacity);
        return out;
    }
    // The sum runs from the start of the test, and clearing the drawings does not reset it, so a
    // test with several effects has to subtract the earlier value.
    int pausedMs() const { return std::accumulate(clock.pauses().begin(), clock.pauses().end(), 0); }
    int repaints() const {
        return int(std::count_if(peers.drawings().begin(), peers.drawings().end(), [](const ui::Drawing& d) {
            return d.kind == ui::Drawing::Kind::RepaintNow;
        }));
    }

    // Declared before the window and the buttons, so it is destroyed after them.
    ui::RecordingPeerFactory peers;
    ui::Window window{app, "Host"};
    ui::Button first{window, "First"};
    ui::Button second{window, "Second"};
};

TEST_F(EffectsTest, VanishBlendsTheCapturedPictureOutInTwelveFramesAndHidesTheControl) {
    ui::Picture picture;
    VanishControl(&first, picture);
    EXPECT_FALSE(first.visible());
    // The opacity falls by 20 a frame, so the twelfth is 255 - 11 * 20 = 35: the blend stops short
    // of 0 and hiding the control does the rest.
    EXPECT_EQ(opacities(), (std::vector<int>{255, 235, 215, 195, 175, 155, 135, 115, 95, 75, 55, 35}));
    for (const auto& frame : peers.frames()) {
        EXPECT_EQ(frame.surface, "Host");
        EXPECT_EQ(frame.area, first.bounds());
        EXPECT_EQ(frame.picture, (ui::Size{123, 49}));
    }
    EXPECT_EQ(repaints(), 12);
    EXPECT_EQ(peers.drawings().front().kind, ui::Drawing::Kind::Capture) << "captured before it is hidden";
    EXPECT_EQ(peers.drawings().back().kind, ui::Drawing::Kind::InvalidateAll);
    EXPECT_EQ(clock.pauses(), std::vector<int>(12, 50));
    EXPECT_EQ(picture.size(), (ui::Size{123, 49}));
    EXPECT_EQ(picture.at(0, 0), ui::RecordingPeerFactory::capturedPixel);

    VanishControl(&second, picture);
    EXPECT_EQ(picture.size(), (ui::Size{60, 30})) << "a second call replaces the picture";
}

TEST_F(EffectsTest, VanishLeavesHiddenAndParentlessControlsAlone) {
    const ui::Picture before(3, 4, 0x123456);
    for (ui::Control* c : {static_cast<ui::Control*>(nullptr), static_cast<ui::Control*>(&window)}) {
        ui::Picture picture = before;
        VanishControl(c, picture);
        EXPECT_EQ(picture, before);
    }
    first.setVisible(false);
    ui::Picture picture = before;
    VanishControl(&first, picture);
    EXPECT_EQ(picture, before);
    // Nothing clears the logs in this test, so these two checks cover the null, the parentless and
    // the hidden control together.
    EXPECT_TRUE(peers.drawings().empty());
    EXPECT_TRUE(clock.pauses().empty());
}

TEST_F(EffectsTest, RevealBlendsInOnlyAPictureThatCoversTheControl) {
    struct Case {
        const char* name;
        ui::Picture picture;
        std::vector<int> opacities;
    };
    const std::vector<int> fadeIn{0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220};
    // A picture covers the button when neither side is smaller than its 123 by 49; the last two
    // cases each miss by a single pixel.
    const Case cases[] = {
        {"covering", ui::Picture(123, 49), fadeIn},
        {"larger", ui::Picture(200, 60), fadeIn},
        {"empty", ui::Picture{}, {}},
        {"too narrow", ui::Picture(122, 49), {}},
        {"too low", ui::Picture(123, 48), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one recorder, and frames left from the case before would be counted
        // again.
        peers.clearDrawings();
        const int pausedBefore = pausedMs();
        first.setVisible(false);
        RevealControl(&first, c.picture);
        EXPECT_TRUE(first.visible());
        EXPECT_EQ(opacities(), c.opacities);
        EXPECT_EQ(repaints(), 12) << "every frame repaints, whether it blends or not";
        EXPECT_EQ(pausedMs() - pausedBefore, 600);
    }
}

TEST_F(EffectsTest, RevealDoesNothingForAVisibleControlOrAMissingPicture) {
    // Each call fails for one reason: the first button is still visible, the second is hidden but
    // has no picture, the third has no control. Unlike the empty picture above, which still costs
    // 600 ms, std::nullopt costs nothing.
    RevealControl(&first, ui::Picture(123, 49));
    second.setVisible(false);
    RevealControl(&second, std::nullopt);
    RevealControl(nullptr, ui::Picture(1, 1));
    EXPECT_FALSE(second.visible());
    EXPECT_TRUE(peers.drawings().empty());
    EXPECT_TRUE(clock.pauses().empty()) << "and takes no time";
}

TEST_F(EffectsTest, WithoutPeersTheEffectsStillTakeTheirTime) {
    testing::ModelFixture bare;
    ui::Window w{bare.app, "Bare"};
    ui::Button b{w, "B"};
    b.setBounds({0, 0, 40, 20});
    ui::Picture picture;
    VanishControl(&b, picture);
    EXPECT_FALSE(b.visible());
    EXPECT_EQ(picture.size(), (ui::Size{40, 20}));
    RevealControl(&b, picture);
    EXPECT_TRUE(b.visible());
    // Twelve pauses from vanishing and twelve from revealing, 1200 ms in all.
    EXPECT_EQ(bare.clock.pauses(), std::vector<int>(24, 50));
}

} // namespace
} // namespace velmora::launcher
