/*
 * Answers a port case from the fake's records instead of pixels. A capture or blend is compared
 * with the newest entry the peer factory kept, so each check has to come before the next drawing
 * of its sort. Style changes are judged by the identity of the peer, noted beforehand and compared
 * afterwards.
 */
#pragma once
// The recording fake as a port backend: it sees which port was called with what, not what was drawn.

#include "tests/support/model_fixture.h"
#include "tests/support/port_backend.h"
#include "ui/fake/recording_peer_factory.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmora::testing {

class RecordingPortBackend final : public PortBackend {
public:
    RecordingPortBackend() { model_.app.setPeerFactory(&peers_); }

    ui::Application& app() override { return model_.app; }

    void captured(const ui::Control& holder, const ui::Control& child, const ui::Picture& picture,
                  const std::vector<Probe>&) override {
        ASSERT_FALSE(peers_.drawings().empty());
        // For a child of zero width the record must hold an empty size, whatever the height; the
        // pixel check below also holds for a picture without pixels.
        EXPECT_EQ(peers_.drawings().back(),
                  (ui::Drawing{ui::Drawing::Kind::Capture, holder.name(), child.bounds(), 0,
                               child.bounds().width > 0 ? picture.size() : ui::Size{}}));
        EXPECT_TRUE(std::all_of(picture.pixels().begin(), picture.pixels().end(), [](std::uint32_t p) {
            return p == ui::RecordingPeerFactory::capturedPixel;
        }));
    }

    void blended(const ui::Control& holder, const ui::Rect& area, int opacity, ui::Color) override {
        ASSERT_FALSE(peers_.frames().empty());
        EXPECT_EQ(
            peers_.frames().back(),
            (ui::Drawing{ui::Drawing::Kind::Blend, holder.name(), area, opacity, {area.width, area.height}}));
    }

    // A style change reaches the peer the control has; it makes no new one.
    void beforeStyleChange(const ui::Control& control) override {
        peer_ = control.peer();
        // With 3 peers made before the change, 3 must be counted after it: this shows an extra
        // peer even where the control kept its old one.
        made_ = peers_.made().size();
    }
    void styleChanged(const ui::Control& control) override {
        EXPECT_NE(control.peer(), nullptr);
        EXPECT_EQ(control.peer(), peer_);
        EXPECT_EQ(peers_.made().size(), made_);
    }

private:
    ModelFixture model_;
    ui::RecordingPeerFactory peers_;
    const ui::ControlPeer* peer_ = nullptr;
    std::size_t made_ = 0;
};

} // namespace velmora::testing
