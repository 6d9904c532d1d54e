/*
 * Makes peers that show nothing and instead leave a record in the factory for a test to read. Each
 * makePeer adds the control's name to made_, so after createPeers the list follows the tree,
 * parents first: a window, its panel, the button in the panel. Surfaces add their drawing calls to
 * drawings_ and browsers their addresses to navigations_; the other peers ignore what they are
 * told. Surfaces and browsers keep references to the factory and the control, so both must outlive
 * any use of the peer.
 */
#include "ui/fake/recording_peer_factory.h"

#include "ui/animate.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/check_list_box.h"
#include "ui/edit.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/list_view.h"
#include "ui/main_menu.h"
#include "ui/memo.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/progress_bar.h"
#include "ui/rich_edit.h"
#include "ui/spin_edit.h"
#include "ui/tree_view.h"
#include "ui/web_browser.h"
#include "ui/window.h"

#include <algorithm>
#include <iterator>

namespace velmora::ui {

namespace {

// Enough for controls whose peer has no operations beyond property changes; the state itself can
// be read from the model.
class RecordingPeer final : public ControlPeer {
public:
    void propertyChanged(Property) override {}
};

class RecordingListViewPeer final : public ListViewPort {
public:
    void propertyChanged(Property) override {}
    void cellChanged(int, int) override {}
};

// Playing only returns: no frame passes and no end is reported from here.
class RecordingAnimation final : public AnimatePort {
public:
    void propertyChanged(Property) override {}
    void play(int, int, int) override {}
    void stop() override {}
};

} // namespace

class RecordingSurface final : public SurfacePort {
public:
    RecordingSurface(RecordingPeerFactory& factory, Control& control)
        : factory_(factory)
        , control_(control) {}

    void propertyChanged(Property) override {}

    Picture capture(const Control& child) override {
        // The size comes from the model's bounds, and a fixed pixel value goes into the picture,
        // so a test can recognise captured content.
        Picture picture(child.width(), child.height(), RecordingPeerFactory::capturedPixel);
        // Logs the child's bounds but the name of the surface's own control; only the picture's
        // size is kept, not its pixels.
        record({Drawing::Kind::Capture, control_.name(), child.bounds(), 0, picture.size()});
        return picture;
    }
    void repaintNow(const Rect& area) override { record({Drawing::Kind::RepaintNow, control_.name(), area}); }
    void blend(const Picture& picture, const Rect& area, int opacity) override {
        record({Drawing::Kind::Blend, control_.name(), area, opacity, picture.size()});
    }
    void invalidateAll() override { record({Drawing::Kind::InvalidateAll, control_.name()}); }

private:
    void record(Drawing d) { factory_.drawings_.push_back(std::move(d)); }

    RecordingPeerFactory& factory_;
    Control& control_;
};

class RecordingBrowser final : public BrowserPort {
public:
    RecordingBrowser(RecordingPeerFactory& factory, Control& control)
        : factory_(factory)
        , control_(control) {}

    void propertyChanged(Property) override {}
    void navigate(const std::string& address) override {
        // One line per call, such as "browser: address", with the control's name in front.
        factory_.navigations_.push_back(control_.name() + ": " + address);
    }

private:
    RecordingPeerFactory& factory_;
    Control& control_;
};

std::unique_ptr<ControlPeer> RecordingPeerFactory::plain(Control& control) {
    made_.push_back(control.name());
    return std::make_unique<RecordingPeer>();
}

std::unique_ptr<SurfacePort> RecordingPeerFactory::surface(Control& control) {
    made_.push_back(control.name());
    return std::make_unique<RecordingSurface>(*this, control);
}

std::unique_ptr<SurfacePort> RecordingPeerFactory::makePeer(Window& window) {
    return surface(window);
}
std::unique_ptr<SurfacePort> RecordingPeerFactory::makePeer(Panel& panel) {
    return surface(panel);
}
std::unique_ptr<ControlPeer> RecordingPeerFactory::makePeer(Label& label) {
    return plain(label);
}
std::unique_ptr<ControlPeer> RecordingPeerFactory::makePeer(Image& image) {
    return plain(image);
}
std::unique_ptr<ControlPeer> RecordingPeerFactory::makePeer(Button& button) {
    return plain(button);
}
std::unique_ptr<ControlPeer> RecordingPeerFactory::makePeer(CheckBox& box) {
    return plain(box);
}
std::unique_ptr<ControlPeer> RecordingPeerFactory::makePeer(Memo& memo) {
    return plain(memo);
}

std::unique_ptr<ControlPeer> RecordingPeerFactory::makePeer(Edit& edit) {
    return plain(edit);
}
std::unique_ptr<ControlPeer> RecordingPeerFactory::makePeer(ListBox& list) {
    return plain(list);
}
// CheckListBox passes itself as its own type, so overload resolution picks this over the ListBox
// version.
std::unique_ptr<ControlPeer> RecordingPeerFactory::makePeer(CheckListBox& list) {
    return plain(list);
}
std::unique_ptr<ControlPeer> RecordingPeerFactory::makePeer(PageControl& pages) {
    return plain(pages);
}
// A sheet holds other controls, so it gets a drawing surface like a window or panel, while the
// PageControl around it gets a plain peer.
std::unique_ptr<SurfacePort> RecordingPeerFactory::makePeer(TabSheet& sheet) {
    return surface(sheet);
}
std::unique_ptr<ControlPeer> RecordingPeerFactory::makePeer(TreeView& tree) {
    return plain(tree);
}
std::unique_ptr<ControlPeer> RecordingPeerFactory::makePeer(RichEdit& box) {
    return plain(box);
}

std::unique_ptr<ListViewPort> RecordingPeerFactory::makePeer(ListView& table) {
    made_.push_back(table.name());
    return std::make_unique<RecordingListViewPeer>();
}
std::unique_ptr<ControlPeer> RecordingPeerFactory::makePeer(MainMenu& menu) {
    return plain(menu);
}
std::unique_ptr<ControlPeer> RecordingPeerFactory::makePeer(MenuItem& item) {
    return plain(item);
}

std::unique_ptr<AnimatePort> RecordingPeerFactory::makePeer(Animate& animation) {
    made_.push_back(animation.name());
    return std::make_unique<RecordingAnimation>();
}
std::unique_ptr<ControlPeer> RecordingPeerFactory::makePeer(SpinEdit& spin) {
    return plain(spin);
}
std::unique_ptr<ControlPeer> RecordingPeerFactory::makePeer(ProgressBar& bar) {
    return plain(bar);
}
std::unique_ptr<BrowserPort> RecordingPeerFactory::makePeer(WebBrowser& browser) {
    made_.push_back(browser.name());
    // The browser is told before its peer is returned, and the peer is still made, so navigate
    // calls on it are recorded either way.
    if (browsersUnavailable)
        browser.unavailableByPeer();
    return std::make_unique<RecordingBrowser>(*this, browser);
}

std::vector<Drawing> RecordingPeerFactory::frames() const {
    std::vector<Drawing> blends;
    // Keeps the drawing order: Capture, Blend, RepaintNow, Blend gives the two blends, first one
    // first; drawings_ is unchanged.
    std::copy_if(drawings_.begin(), drawings_.end(), std::back_inserter(blends),
                 [](const Drawing& d) { return d.kind == Drawing::Kind::Blend; });
    return blends;
}

} // namespace velmora::ui
