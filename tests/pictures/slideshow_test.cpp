// The slideshow: what it lists at start-up, the order of its steps on the virtual clock, its pauses, and
// the lists and files it cannot show.

#include "pictures/form8.h"
#include "tests/support/window_set_fixture.h"
#include "ui/image.h"
#include "windowset/picture_column.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::pictures {
namespace {

const std::string bilder = "C:\\Spiele\\Velmora\\bilder\\";

// Each picture gets its own colour, so the one shown tells which file it came from.
struct Slideshow : testing::WindowSetFixture, ::testing::Test {
    // Files added before start-up; the listing order is the order of adding.
    void addPicture(const std::string& name, std::uint32_t colour) {
        files.addFile(bilder + name, "jpeg");
        pictures.add(bilder + name, {800, 600}, colour);
    }
    // Starts with the launcher's design: the picture column along the right edge at full height, hidden.
    void startWithColumn() {
        startUp();
        designedColumn = column().bounds();
    }
    // The files the slideshow asked the decoder for (the gallery asks for its own picture too).
    std::vector<std::string> slideshowLoads() {
        std::vector<std::string> out;
        for (const std::string& path : pictures.loaded())
            if (path.starts_with(bilder))
                out.push_back(path);
        return out;
    }
    TForm8& show() { return windows.reach<pictures::TForm8>(); }
    ui::Rect designedColumn;
    const ui::Image& column() { return windows.pictureColumn().pictureColumn(); }
    std::uint32_t shownColour() { return column().picture().empty() ? 0 : column().picture().at(0, 0); }
    // Starts the slideshow as the end of the launcher's intro does and lets `steps` intervals pass.
    std::vector<std::uint32_t> run(int steps) {
        show().startSlideshow();
        std::vector<std::uint32_t> colours;
        for (int i = 0; i < steps; ++i) {
            clock.advance(2000);
            colours.push_back(shownColour());
        }
        return colours;
    }
};

TEST_F(Slideshow, ListsThePicturesOfSubFoldersFirstAndNothingElse) {
    addPicture("1.jpg", 1);
    files.addFile(bilder + "Thumbs.db", "cache");
    addPicture("2.JPG", 2);
    addPicture("unten\\3.jpg", 3);
    files.addFile(bilder + "unten\\notiz.txt", "text");
    startWithColumn();
    EXPECT_EQ(show().ListBox2.items(),
              (std::vector<std::string>{bilder + "unten\\3.jpg", bilder + "1.jpg", bilder + "2.JPG"}));
    EXPECT_FALSE(show().Timer1.enabled());
    EXPECT_EQ(show().Timer1.interval(), 2000);
    EXPECT_FALSE(show().visible());
}

TEST_F(Slideshow, StepsThroughTheListAndStartsAgainAfterTheLast) {
    addPicture("1.jpg", 1);
    addPicture("2.jpg", 2);
    addPicture("unten\\3.jpg", 3);
    startWithColumn();
    EXPECT_FALSE(column().visible()) << "hidden until the first step";
    clock.advance(1999);
    show().startSlideshow();
    clock.advance(1999);
    EXPECT_FALSE(column().visible()) << "a full interval passes before the first step";
    clock.advance(1);
    EXPECT_TRUE(column().visible());
    EXPECT_EQ(shownColour(), 3u);
    EXPECT_EQ(run(5), (std::vector<std::uint32_t>{1, 2, 3, 1, 2}));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Slideshow, DecodesEachPictureToFitTheColumn) {
    addPicture("1.jpg", 1);
    files.addFile(bilder + "gross.jpg", "jpeg");
    pictures.add(bilder + "gross.jpg", {4000, 3000}, 2);
    startWithColumn();
    run(1);
    EXPECT_EQ(column().picture().size(), (ui::Size{142, 106}));
    run(1);
    EXPECT_EQ(column().picture().size(), (ui::Size{142, 106}));
    EXPECT_EQ(column().bounds(), designedColumn) << "the column keeps its place";
}

TEST_F(Slideshow, SwitchedOffAndOnGoesOnWithThePictureAfterTheLastShown) {
    for (std::uint32_t i = 1; i <= 4; ++i)
        addPicture(std::to_string(i) + ".jpg", i);
    startWithColumn();
    EXPECT_EQ(run(2), (std::vector<std::uint32_t>{1, 2}));
    clock.advance(1500);
    show().pauseSlideshow(); // the installation dialog is shown
    clock.advance(20000);
    EXPECT_EQ(shownColour(), 2u) << "no step while it is off";
    EXPECT_EQ(show().PictureIndex, 2);
    EXPECT_EQ(run(3), (std::vector<std::uint32_t>{3, 4, 1}));
}

TEST_F(Slideshow, SwitchingOnWhileRunningChangesNothing) {
    addPicture("1.jpg", 1);
    addPicture("2.jpg", 2);
    startWithColumn();
    show().startSlideshow();
    clock.advance(1500);
    show().startSlideshow();
    clock.advance(500);
    EXPECT_EQ(shownColour(), 1u);
}

TEST_F(Slideshow, IntervalsMissedDuringAPauseGiveOneStep) {
    for (std::uint32_t i = 1; i <= 3; ++i)
        addPicture(std::to_string(i) + ".jpg", i);
    startWithColumn();
    show().startSlideshow();
    windows.application().runHandler([&] { windows.application().pause(7000); });
    clock.advance(1);
    EXPECT_EQ(shownColour(), 1u);
    EXPECT_EQ(show().PictureIndex, 1) << "one step, not three";
}

TEST_F(Slideshow, WithNoPicturesAStepDoesNothing) {
    files.addFile(bilder + "Thumbs.db", "cache");
    startWithColumn();
    run(3);
    EXPECT_TRUE(show().ListBox2.items().empty());
    EXPECT_FALSE(column().visible());
    EXPECT_TRUE(slideshowLoads().empty());
    EXPECT_EQ(show().PictureIndex, 0);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Slideshow, AMissingFolderGivesAnEmptyList) {
    startWithColumn();
    EXPECT_TRUE(show().ListBox2.items().empty());
    run(1);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Slideshow, AFileThatCannotBeReadIsPassedOverAndThePictureBeforeStays) {
    addPicture("1.jpg", 1);
    files.addFile(bilder + "kaputt.jpg", "not a picture"); // the decoder does not know it
    addPicture("3.jpg", 3);
    startWithColumn();
    EXPECT_EQ(run(4), (std::vector<std::uint32_t>{1, 1, 3, 1}));
    pictures.remove(bilder + "3.jpg"); // removed after start-up
    EXPECT_EQ(run(3), (std::vector<std::uint32_t>{1, 1, 1}));
    EXPECT_EQ(slideshowLoads().size(), 8u) << "every step tried its file, and the next is decoded ahead";
    EXPECT_TRUE(dialogs.shown().empty()) << "no message box, ever";
}

TEST_F(Slideshow, OnePictureIsLoadedAgainAtEveryStep) {
    addPicture("1.jpg", 1);
    startWithColumn();
    run(3);
    EXPECT_EQ(slideshowLoads(), (std::vector<std::string>(4, bilder + "1.jpg"))) << "one per step, one ahead";
    EXPECT_EQ(show().PictureIndex, 0);
}

} // namespace
} // namespace velmora::pictures
