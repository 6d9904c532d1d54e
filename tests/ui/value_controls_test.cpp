// The number field, the progress bar, the animation and the file-open dialog of the widget model.

#include "tests/support/model_fixture.h"
#include "ui/animate.h"
#include "ui/fake/scripted_file_dialogs.h"
#include "ui/open_dialog.h"
#include "ui/progress_bar.h"
#include "ui/spin_edit.h"
#include "ui/timer.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora::ui {
namespace {

struct Controls : testing::ModelFixture, ::testing::Test {
    Window window{app, "W"};
};

TEST_F(Controls, TheSpinEditKeepsItsRangeAndReportsEachChange) {
    SpinEdit spin(window, "Spin", 100, 9, 1000);
    std::vector<int> changes;
    spin.onChange = [&] { changes.push_back(spin.value()); };
    const struct {
        int set;
        int stored;
    } cases[] = {{10, 10}, {8, 9}, {-5, 9}, {1001, 1000}, {1000, 1000}, {500, 500}};
    for (const auto& c : cases) {
        spin.setValue(c.set);
        EXPECT_EQ(spin.value(), c.stored) << c.set;
        EXPECT_EQ(spin.text(), std::to_string(c.stored));
    }
    EXPECT_EQ(changes, (std::vector<int>{10, 9, 1000, 500})) << "no event when the stored value stays";
    window.show();
    spin.valueEditedByPlayer(3);
    EXPECT_EQ(changes.back(), 9) << "the player's value is clamped too";
}

TEST_F(Controls, TheProgressBarStepsAndStartsOverPastItsEnd) {
    ProgressBar bar(window, "Bar");
    bar.setRange(0, 100);
    bar.setPosition(1);
    bar.setStep(1);
    for (int i = 0; i < 99; ++i)
        bar.stepIt();
    EXPECT_EQ(bar.position(), 100);
    bar.stepIt();
    EXPECT_EQ(bar.position(), 0);
    bar.setPosition(150);
    EXPECT_EQ(bar.position(), 100);
}

TEST_F(Controls, TheAnimationGoesOnWhenAskedForTheSameFramesAgain) {
    Animate animation(window, "Anim");
    animation.play(0, 22, 22);
    EXPECT_TRUE(animation.active());
    EXPECT_EQ(animation.stopFrame(), 22);
    animation.play(0, 22, 22);
    animation.stop();
    EXPECT_FALSE(animation.active());
}

TEST_F(Controls, TimersTickWhileTheFileDialogIsOpenAndItsFileNameIsTheLiveSelection) {
    ScriptedFileDialogs files(clock);
    OpenDialog open(window, "open", files);
    Timer mirror(window, "mirror", 1, true);
    std::vector<std::string> seen;
    mirror.onTimer = [&] {
        if (seen.empty() || seen.back() != open.fileName())
            seen.push_back(open.fileName());
    };
    int closes = 0;
    open.onClose = [&] { ++closes; };
    files.script({{{10, "C:\\a\\x.exe"}, {10, "C:\\b\\y.exe"}}, std::nullopt, 10});
    files.script({{{10, "C:\\c\\z.exe"}}, "C:\\c\\z.exe", 10});
    clock.advance(1);
    // Opened from a click handler, as the window does.
    bool chosen = true;
    app.runHandler([&] { chosen = open.execute(); });
    EXPECT_FALSE(chosen);
    EXPECT_EQ(seen, (std::vector<std::string>{"", "C:\\a\\x.exe", "C:\\b\\y.exe"}));
    EXPECT_EQ(open.fileName(), "") << "a cancel leaves the name it had";
    app.runHandler([&] { chosen = open.execute(); });
    EXPECT_TRUE(chosen);
    EXPECT_EQ(open.fileName(), "C:\\c\\z.exe");
    EXPECT_EQ(closes, 2);
}

TEST_F(Controls, InputWaitsUntilTheHandlerThatOpenedTheDialogHasReturned) {
    ScriptedFileDialogs files(clock);
    OpenDialog open(window, "open", files);
    std::vector<std::string> events;
    files.script({{{5, "C:\\a.exe"}}, std::nullopt, 5});
    app.runHandler([&] {
        open.execute();
        events.push_back("dialog closed");
    });
    // Input that came while the dialog was open.
    app.runHandler([&] {
        app.runModal([&] { app.deliverInput([&] { events.push_back("click"); }); });
        events.push_back("handler end");
    });
    EXPECT_EQ(events, (std::vector<std::string>{"dialog closed", "handler end", "click"}));
}

} // namespace
} // namespace velmora::ui
