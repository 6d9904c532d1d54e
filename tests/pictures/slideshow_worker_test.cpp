// The slideshow with a worker that takes its time: the interval between pictures shown, a picture that is
// late, the slideshow paused or the windows gone while a decode runs, and the box each picture is fitted
// into whatever the one before left the column at.

#include "app/program_windows.h"
#include "pictures/form8.h"
#include "pictures/pages_dlg.h"
#include "tests/support/window_set_fixture.h"
#include "ui/image.h"
#include "windowset/picture_column.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora::pictures {
namespace {

const std::string bilder = "C:\\Spiele\\Velmora\\bilder\\";

// Each picture has its own colour, its number; the worker finishes only when the test says so.
struct SlowWorker : testing::WindowSetFixture, ::testing::Test {
    void addPictures(int count) {
        for (int i = 1; i <= count; ++i)
            addPicture(std::to_string(i) + ".jpg", {800, 600}, std::uint32_t(i));
    }
    void addPicture(const std::string& name, ui::Size size, std::uint32_t colour) {
        files.addFile(bilder + name, "jpeg");
        pictures.add(bilder + name, size, colour);
    }
    void startHeld() {
        pictureWorkers.hold(true);
        startUp();
        // The about box asks first, at its creation; only the gallery's and the slideshow's are held.
        finish();
    }
    // Starts up with the gallery's picture, asked for at creation, already there.
    void start() {
        startHeld();
        finish();
    }
    // Lets the worker finish the oldest request; its picture arrives at the next moment of the clock.
    void finish() {
        ASSERT_TRUE(pictureWorkers.finishOldest());
        clock.advance(0);
    }
    TForm8& show() { return windows.reach<pictures::TForm8>(); }
    const ui::Image& column() { return windows.pictureColumn().pictureColumn(); }
    std::uint32_t shownColour() { return column().picture().empty() ? 0 : column().picture().at(0, 0); }
    // Advances until the shown picture changes; the moment it did, or none within the limit.
    std::optional<std::int64_t> nextChange(std::int64_t limitMs) {
        const std::uint32_t before = shownColour();
        if (!clock.advanceUntil([&] { return shownColour() != before; }, limitMs))
            return std::nullopt;
        return clock.now();
    }
};

TEST_F(SlowWorker, DecodesTheNextPictureWhileOneIsShownAndKeepsTheInterval) {
    addPictures(3);
    start();
    show().startSlideshow();
    EXPECT_EQ(pictureWorkers.waiting(), 1u) << "the first picture is decoded as soon as the show starts";
    const std::int64_t started = clock.now();
    clock.advance(1500);
    finish();
    EXPECT_FALSE(column().visible()) << "a decoded picture waits for its step";
    EXPECT_EQ(nextChange(1000), started + 2000);
    EXPECT_EQ(shownColour(), 1u);
    EXPECT_EQ(pictureWorkers.waiting(), 1u) << "the next one is asked for at once";
    clock.advance(1999);
    finish();
    EXPECT_EQ(shownColour(), 1u);
    EXPECT_EQ(nextChange(10), started + 4000) << "in time: the interval is kept";
    EXPECT_EQ(shownColour(), 2u);
}

TEST_F(SlowWorker, ALatePictureIsShownWhenReadyAndTheNextIntervalCountsFromThen) {
    addPictures(3);
    start();
    show().startSlideshow();
    clock.advance(2700);
    EXPECT_FALSE(column().visible()) << "due at 2000, but not decoded yet";
    EXPECT_EQ(pictureWorkers.waiting(), 1u) << "the late step asks for nothing more";
    finish();
    EXPECT_EQ(shownColour(), 1u) << "shown the moment it arrives";
    const std::int64_t shown = clock.now();
    finish();
    EXPECT_EQ(nextChange(5000), shown + 2000);
    EXPECT_EQ(shownColour(), 2u);
    EXPECT_EQ(show().PictureIndex, 2);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(SlowWorker, APictureThatArrivesWhileTheSlideshowIsPausedWaitsForTheNextStep) {
    addPictures(2);
    start();
    show().startSlideshow();
    clock.advance(2500);     // late
    show().pauseSlideshow(); // the installation dialog opens
    finish();
    clock.advance(10000);
    EXPECT_FALSE(column().visible()) << "nothing is shown while the slideshow is off";
    show().startSlideshow();
    EXPECT_EQ(pictureWorkers.waiting(), 0u) << "the decoded picture is kept, not asked for again";
    const std::int64_t restarted = clock.now();
    EXPECT_EQ(nextChange(3000), restarted + 2000);
    EXPECT_EQ(shownColour(), 1u);
}

TEST_F(SlowWorker, AFileThatCannotBeReadLateIsPassedOverWithoutAMessage) {
    addPicture("1.jpg", {800, 600}, 1);
    files.addFile(bilder + "kaputt.jpg", "not a picture");
    addPicture("3.jpg", {800, 600}, 3);
    start();
    show().startSlideshow();
    finish();
    clock.advance(2000);
    EXPECT_EQ(shownColour(), 1u);
    clock.advance(2500); // the broken file's step is late
    finish();
    EXPECT_EQ(shownColour(), 1u) << "the picture before stays";
    EXPECT_EQ(show().PictureIndex, 2) << "its step has passed";
    const std::int64_t passed = clock.now();
    finish();
    EXPECT_EQ(nextChange(3000), passed + 2000);
    EXPECT_EQ(shownColour(), 3u);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(SlowWorker, AGalleryClosedWhileItsPictureIsDecodedShowsNothingAfterwardsAndTriesAgainWhenShown) {
    pictures.addEmbedded(assets::aboutPictureId, {320, 449}, 0x00203040);
    startHeld();
    TPagesDlg& gallery = windows.reach<pictures::TPagesDlg>();
    gallery.show();
    ASSERT_EQ(pictureWorkers.waiting(), 1u);
    gallery.close();
    EXPECT_EQ(pictureWorkers.waiting(), 0u) << "closing drops the request";
    EXPECT_FALSE(pictureWorkers.finishOldest());
    clock.advance(1000);
    EXPECT_TRUE(gallery.Image1.picture().empty());
    gallery.show();
    finish();
    EXPECT_EQ(gallery.Image1.picture().size(), (ui::Size{320, 449}));
}

TEST_F(SlowWorker, APictureFinishedJustBeforeTheGalleryClosesIsNotShown) {
    pictures.addEmbedded(assets::aboutPictureId, {320, 449}, 0x00203040);
    startHeld();
    TPagesDlg& gallery = windows.reach<pictures::TPagesDlg>();
    gallery.show();
    ASSERT_TRUE(pictureWorkers.finishOldest()); // handed over to the loop, not yet run
    gallery.close();
    clock.advance(0);
    EXPECT_TRUE(gallery.Image1.picture().empty());
}

// Pictures finished after the windows are gone find nobody to hand them to: nothing runs, nothing leaks
// (the sanitizers of the native build watch both).
TEST(SlideshowEnd, ThePictureOfADecodeRunningAtTheEndIsDropped) {
    ui::VirtualClock clock;
    ui::ScriptedDialogs dialogs;
    testing::FakeServices fakes;
    fakes.files.addFile(bilder + "1.jpg", "jpeg");
    fakes.pictures.add(bilder + "1.jpg", {800, 600}, 1);
    ui::ScriptedFileDialogs fileDialogs{clock};
    fakes.pictureWorkers.hold(true);
    {
        windowset::WindowSet windows{clock, dialogs, fakes.services(fileDialogs)};
        dialogs.answer(ui::Answer::Yes);
        windows.create(app::programWindows());
        windows.start();
        windows.reach<pictures::TForm8>().startSlideshow();
        EXPECT_EQ(fakes.pictureWorkers.alive(), 3) << "the slideshow's, the gallery's and the about box's";
        while (fakes.pictureWorkers.finishOldest()) {
        }
        windows.reach<pictures::TForm8>().startSlideshow();
    }
    EXPECT_EQ(fakes.pictureWorkers.alive(), 0);
    EXPECT_EQ(fakes.pictureWorkers.waiting(), 0u);
    clock.runPosted(); // the pictures posted before the end
}

// The column takes each picture's size; every next picture is still fitted into the designed 142 pixels at
// the column's height, never into what the picture before left.
TEST_F(SlowWorker, EveryPictureIsFittedIntoTheColumnsDesignedBox) {
    struct Case {
        const char* name;
        ui::Size picture;
        ui::Size shown;
    };
    const Case cases[] = {
        {"narrow", {40, 300}, {40, 300}},    {"wide", {800, 600}, {142, 106}},
        {"tall", {300, 4000}, {53, 717}},    {"tiny", {10, 10}, {10, 10}},
        {"huge", {12000, 9000}, {142, 106}}, {"flat", {1000, 100}, {142, 14}},
        {"square", {717, 717}, {142, 142}},
    };
    char order = 'a'; // the listing keeps the order of adding
    for (const Case& c : cases)
        addPicture(std::string(1, order++) + ".jpg", c.picture, 7);
    pictureWorkers.hold(false);
    startUp();
    show().startSlideshow();
    for (const Case& c : cases) {
        clock.advance(2000);
        EXPECT_EQ(column().picture().size(), c.shown) << c.name;
        EXPECT_EQ(column().bounds().width, c.shown.width)
            << c.name << ": the column takes the picture's width";
        EXPECT_EQ(column().bounds().height, 717) << c.name << ": and keeps the edge's height";
    }
}

} // namespace
} // namespace velmora::pictures
