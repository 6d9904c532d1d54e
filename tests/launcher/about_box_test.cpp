// The about box: its picture, the marquee with its rest, and its close ending the program.

#include "assets/resource_ids.h"
#include "launcher/about_box.h"
#include "tests/support/window_set_fixture.h"

#include <gtest/gtest.h>

namespace velmora::launcher {
namespace {

struct AboutBoxTest : testing::WindowSetFixture, ::testing::Test {
    AboutBoxTest() {
        pictureFiles.addEmbedded(assets::aboutPictureId, {320, 449});
        startUp();
        clock.advance(0); // the picture handed back by the worker
    }
    TAboutBox& box() { return windows.reach<launcher::TAboutBox>(); }
};

TEST_F(AboutBoxTest, ShowsItsPictureCentredAboveTheName) {
    EXPECT_EQ(box().ProgramIcon.picture().size(), (ui::Size{320, 449}));
    EXPECT_TRUE(box().ProgramIcon.center());
    EXPECT_FALSE(box().ProgramIcon.stretch());
    EXPECT_EQ(box().ProductName.parent(), &box().Panel1);
    EXPECT_EQ(box().Panel1.bevelInner(), ui::Bevel::Raised);
    EXPECT_EQ(box().Panel1.bevelOuter(), ui::Bevel::Lowered);
    EXPECT_TRUE(box().OKButton.isDefault());
}

// Decoded on the worker while the program starts; the window thread only shows the finished picture.
TEST(AboutBoxPicture, ComesFromTheWorkerAndIsShownWhenItArrives) {
    testing::WindowSetFixture set;
    set.pictureFiles.addEmbedded(assets::aboutPictureId, {320, 449});
    set.pictureWorkers.hold(true);
    set.startUp();
    const ui::Image& icon = set.windows.reach<launcher::TAboutBox>().ProgramIcon;
    EXPECT_TRUE(icon.picture().empty()) << "not decoded on the window thread";
    while (set.pictureWorkers.finishOldest()) {
    }
    EXPECT_TRUE(icon.picture().empty()) << "handed back between handlers, not from the worker";
    set.clock.advance(0);
    EXPECT_EQ(icon.picture().size(), (ui::Size{320, 449}));
}

TEST_F(AboutBoxTest, TheMarqueeRunsNinetySixStepsThenRestsOneSecond) {
    box().show();
    clock.advance(50 * 95);
    EXPECT_EQ(box().ProductName.left(), 183 - 4 * 95);
    EXPECT_TRUE(clock.pauses().empty());
    clock.advance(50);
    EXPECT_EQ(box().ProductName.left(), 183);
    EXPECT_EQ(clock.pauses(), std::vector<int>{1000});
    clock.advance(0);
    EXPECT_EQ(box().ProductName.left(), 179) << "the tick missed during the rest comes at once";
    clock.advance(50);
    EXPECT_EQ(box().ProductName.left(), 175);
}

TEST_F(AboutBoxTest, ClosingItByOkEnterOrItsCloseBoxEndsTheProgram) {
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        testing::WindowSetFixture f;
        f.startUp();
        TAboutBox& about = f.windows.reach<launcher::TAboutBox>();
        about.show();
        if (way == 0)
            about.OKButton.click();
        else if (way == 1)
            about.key(ui::Key::Enter);
        else
            about.closeBox();
        EXPECT_TRUE(f.windows.application().terminated());
    }
}

} // namespace
} // namespace velmora::launcher
