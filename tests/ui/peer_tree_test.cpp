// Every control of a window's tree gets its peer, each after the control that holds it, when the window
// is first shown.

#include "tests/support/model_fixture.h"
#include "ui/button.h"
#include "ui/fake/recording_peer_factory.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/panel.h"

#include <gtest/gtest.h>

namespace velmora::ui {
namespace {

// Each member names its holder, so the declarations form the tree: Outer holds Inner and Go, Inner
// holds Deep and Picture, and the window holds Outer and Top.
struct TreeWindow : Window {
    explicit TreeWindow(Application& app)
        : Window(app, "Tree") {}
    Panel Outer{*this, "Outer"};
    Panel Inner{Outer, "Inner"};
    Label Deep{Inner, "Deep"};
    Image Picture{Inner, "Picture"};
    Button Go{Outer, "Go"};
    Label Top{*this, "Top"};
};

struct PeerTree : testing::ModelFixture, ::testing::Test {
    // The body runs after window is built, so the controls exist before the factory is set; it
    // only has to be there before the window is shown.
    PeerTree() { app.setPeerFactory(&peers); }
    RecordingPeerFactory peers;
    // Declared after peers and so destroyed before it, while the factory still exists.
    TreeWindow window{app};
};

TEST_F(PeerTree, PeersAreMadeForTheWholeTreeParentsFirstWhenTheWindowIsFirstShown) {
    window.create();
    EXPECT_TRUE(peers.made().empty()) << "a hidden window has no native side yet";
    window.show();
    // The order is depth first: all of Inner's controls come before Go, its sibling, and Top comes
    // last.
    EXPECT_EQ(peers.made(),
              (std::vector<std::string>{"Tree", "Outer", "Inner", "Deep", "Picture", "Go", "Top"}));
    const Control* holders[] = {&window, &window.Outer, &window.Inner};
    for (const Control* c : holders)
        EXPECT_NE(c->surface(), nullptr) << c->name() << " holds others and has a drawing port";
    const Control* leaves[] = {&window.Deep, &window.Picture, &window.Go, &window.Top};
    for (const Control* c : leaves) {
        EXPECT_NE(c->peer(), nullptr) << c->name();
        EXPECT_EQ(c->surface(), nullptr) << c->name();
    }
}

TEST_F(PeerTree, NoSecondCreationAndNoSecondPeers) {
    int creations = 0;
    window.onCreate = [&] { ++creations; };
    window.create();
    window.create();
    EXPECT_EQ(creations, 1);
    // Peers can also be asked for before the first show. The seven are the window and its six
    // controls; showing again or asking again adds none.
    window.makePeers();
    window.show();
    window.hide();
    window.show();
    window.makePeers();
    EXPECT_EQ(peers.made().size(), 7u);
}

TEST(PeerTreeWithoutFactory, TheModelWorksWithoutPeers) {
    testing::ModelFixture f;
    TreeWindow window{f.app};
    window.create();
    window.show();
    EXPECT_EQ(window.peer(), nullptr);
    EXPECT_EQ(window.Deep.peer(), nullptr);
    EXPECT_EQ(window.surface(), nullptr);
}

} // namespace
} // namespace velmora::ui
