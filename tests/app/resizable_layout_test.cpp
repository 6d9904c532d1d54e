// The windows that the player can enlarge or maximise keep their designed layout at any size: what fills
// the client area fills it, what lies along an edge stays there, and the rest keeps its design place.

#include "guides/form5.h"
#include "launcher/form6.h"
#include "pictures/pages_dlg.h"
#include "tests/support/window_set_fixture.h"
#include "ui/fake/recording_peer_factory.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace velmora::ui {
void PrintTo(const Rect& r, std::ostream* out) {
    *out << r.left << ", " << r.top << "; " << r.width << " x " << r.height;
}
} // namespace velmora::ui

namespace velmora::app {
namespace {

struct Placed {
    const char* control;
    std::function<ui::Rect(windowset::WindowSet&)> bounds;
    ui::Rect expected;
};

struct LayoutCase {
    const char* window;
    std::function<ui::Window&(windowset::WindowSet&)> reach;
    std::vector<Placed> placed;
};

TEST(ResizableLayoutTest, EnlargedWindowsKeepTheirDesignedLayout) {
    constexpr ui::Size screen{1280, 990};
    const LayoutCase cases[] = {
        {"Form5",
         [](windowset::WindowSet& w) -> ui::Window& { return w.reach<guides::TForm5>(); },
         {{"PageControl1",
           [](windowset::WindowSet& w) { return w.reach<guides::TForm5>().PageControl1.bounds(); },
           {0, 0, 1280, 990}}}},
        {"PagesDlg",
         [](windowset::WindowSet& w) -> ui::Window& { return w.reach<pictures::TPagesDlg>(); },
         {{"Panel1",
           [](windowset::WindowSet& w) { return w.reach<pictures::TPagesDlg>().Panel1.bounds(); },
           {0, 0, 1280, 956}},
          {"PageControl1",
           [](windowset::WindowSet& w) { return w.reach<pictures::TPagesDlg>().PageControl1.bounds(); },
           {5, 5, 1270, 946}},
          {"Panel2",
           [](windowset::WindowSet& w) { return w.reach<pictures::TPagesDlg>().Panel2.bounds(); },
           {0, 956, 1280, 34}},
          {"OKBtn",
           [](windowset::WindowSet& w) { return w.reach<pictures::TPagesDlg>().OKBtn.bounds(); },
           {291, 6, 75, 25}},
          {"HelpBtn",
           [](windowset::WindowSet& w) { return w.reach<pictures::TPagesDlg>().HelpBtn.bounds(); },
           {452, 6, 75, 25}}}},
        {"Form6",
         [](windowset::WindowSet& w) -> ui::Window& { return w.reach<launcher::TForm6>(); },
         {{"WebBrowser1",
           [](windowset::WindowSet& w) { return w.reach<launcher::TForm6>().WebBrowser1.bounds(); },
           {0, 0, 1280, 990}}}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.window);
        testing::WindowSetFixture f;
        ui::RecordingPeerFactory peers;
        f.windows.setPeerFactory(&peers);
        f.startUp();
        ui::Window& window = c.reach(f.windows);
        window.show();
        // As the system reports a maximised window's client area; then back to the design.
        const ui::Size designed = window.clientSize();
        window.clientSizedByPeer(screen);
        for (const Placed& p : c.placed)
            EXPECT_EQ(p.bounds(f.windows), p.expected) << p.control;
        window.clientSizedByPeer(designed);
        EXPECT_EQ(c.placed.front().bounds(f.windows).width, designed.width) << "the design comes back";
    }
}

} // namespace
} // namespace velmora::app
